// The placeable header reader: the metafile it hands on lies inside the input.
#include "formats/wmf/PlaceableHeader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto file = fg::formats::wmf::readPlaceableMetafile({reinterpret_cast<const std::byte*>(data), size});
    if (file.ok() && file->metafile.size() > size) __builtin_trap();
    return 0;
}
