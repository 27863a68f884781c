// The metafile player over any bytes, drawing on a canvas that only touches
// what it is given.
#include "formats/wmf/MetafilePlayer.h"
#include "tests/fuzz/formats_wmf/CheckingCanvas.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fg::fuzz::CheckingCanvas canvas;
    (void)fg::formats::wmf::play({reinterpret_cast<const std::byte*>(data), size}, canvas, {0, 0, 96, 75});
    return 0;
}
