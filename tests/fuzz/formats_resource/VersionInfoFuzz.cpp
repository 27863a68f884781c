// Any bytes given to the version record reader give a record or an error;
// a record read back is written and read again to the same record.

#include "formats/resource/VersionInfo.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto info = fg::formats::readVersionInfo({reinterpret_cast<const std::byte*>(data), size});
    if (!info.ok()) return 0;
    auto written = fg::formats::writeVersionInfo(*info);
    if (!written.ok()) return 0;  // strings read from several records' worth of nodes may not fit one
    auto again = fg::formats::readVersionInfo(*written);
    if (!again.ok() || !(*again == *info)) std::abort();
    return 0;
}
