// A stored picture as a screen draws it: the placeable header gives the
// picture's size at 96 pixels per inch, and the metafile behind it is played
// into that rectangle.
#include "formats/wmf/MetafilePlayer.h"
#include "formats/wmf/PlaceableHeader.h"
#include "tests/fuzz/formats_wmf/CheckingCanvas.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

constexpr double kScreenDpi = 96;

double toPixels(int units, int unitsPerInch) { return std::round(units * kScreenDpi / unitsPerInch); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fg::formats;
    auto picture = wmf::readPlaceableMetafile({reinterpret_cast<const std::byte*>(data), size});
    if (!picture.ok()) return 0;
    if (picture->metafile.size() > size) __builtin_trap();
    const wmf::PlaceableHeader& h = picture->header;
    const wmf::DeviceRect target{0, 0, toPixels(h.right - h.left, h.inch), toPixels(h.bottom - h.top, h.inch)};
    fg::fuzz::CheckingCanvas canvas;
    (void)wmf::play(picture->metafile, canvas, target);
    return 0;
}
