// Walks arbitrary bytes as a PNG and reads the GIF its "msOG" chunk carries.

#include "formats/gif/GifInPng.h"
#include "formats/gif/GifReader.h"

using namespace fg::formats;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto gif = readOfficeGif(Bytes(reinterpret_cast<const std::byte*>(data), size));
    if (gif.ok()) (void)readGif(*gif);
    return 0;
}
