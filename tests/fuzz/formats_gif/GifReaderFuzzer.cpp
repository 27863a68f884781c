// Reads arbitrary bytes as a GIF; an animation that reads back and that a
// GIF can hold is written again and must read back the same.

#include "formats/gif/GifReader.h"
#include "formats/gif/GifWriter.h"

#include <cstdlib>
#include <stdexcept>

using namespace fg::formats;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto animation = readGif(Bytes(reinterpret_cast<const std::byte*>(data), size));
    if (!animation.ok()) return 0;
    ByteVector again;
    try {
        again = writeGif(*animation);
    } catch (const std::invalid_argument&) {
        // Read but not writable as it stands (no global colour table, a
        // background or transparent index beyond its table): nothing to compare.
        return 0;
    }
    auto reread = readGif(again);
    if (!reread.ok() || !(*reread == *animation)) std::abort();
    return 0;
}
