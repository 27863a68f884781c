// Feeds arbitrary bytes to the property-set reader and, for a set that
// reads, to the hyperlink list of its user-defined section; the same bytes
// also go to the hyperlink list reader as a blob.

#include "formats/ole/HyperlinkList.h"
#include "formats/ole/PropertySetReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fg::formats;
    Bytes bytes(reinterpret_cast<const std::byte*>(data), size);
    if (auto set = ole::PropertySetReader::read(bytes); set.ok()) (void)ole::readHyperlinkList(*set);
    (void)ole::readHyperlinkList(ole::StoredBlob{bytes, 0}, ole::CP_WINDOWS_1251);
    return 0;
}
