// The metafile player over any bytes, drawing on a canvas that only touches
// what it is given.
#include "formats/wmf/MetafilePlayer.h"

#include <cstddef>
#include <cstdint>

namespace {

class NullCanvas : public fg::formats::wmf::Canvas {
public:
    void rectangle(const fg::formats::wmf::DeviceRect&, const fg::formats::wmf::Pen&, const fg::formats::wmf::Brush&) override {}
    void polygon(std::span<const fg::formats::wmf::DevicePoint> corners, const fg::formats::wmf::Pen&,
                 const fg::formats::wmf::Brush&) override {
        // Only polygons that enclose something are handed over.
        if (corners.size() < 3) __builtin_trap();
    }
    double text(fg::formats::wmf::DevicePoint, std::u16string_view text, const fg::formats::wmf::TextStyle&,
                std::span<const double> advances, const fg::formats::wmf::DeviceRect*) override {
        double sum = 0;
        for (double a : advances) sum += a;
        return sum + static_cast<double>(text.size());
    }
    void bitmap(const fg::formats::wmf::DeviceRect&, const fg::formats::Image& source,
                const fg::formats::wmf::SourceArea& area, std::uint32_t) override {
        // The area handed over must lie inside the bitmap.
        if (area.x < 0 || area.y < 0 || area.x + area.width > source.width || area.y + area.height > source.height)
            __builtin_trap();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NullCanvas canvas;
    (void)fg::formats::wmf::play({reinterpret_cast<const std::byte*>(data), size}, canvas, {0, 0, 96, 75});
    return 0;
}
