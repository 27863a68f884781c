// Every reader of bitmap and icon bytes, over the same input.
#include "formats/image/Bmp.h"
#include "formats/image/Dib.h"
#include "formats/image/Ico.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fg::formats::Bytes bytes(reinterpret_cast<const std::byte*>(data), size);
    (void)fg::formats::decodeDib(bytes);
    (void)fg::formats::readBmp(bytes);
    (void)fg::formats::readIco(bytes);
    return 0;
}
