#pragma once
// A canvas for the metafile fuzz targets: draws nothing and stops the run
// when the player hands it a bitmap area outside the bitmap, or a polygon
// that encloses nothing.

#include "formats/wmf/Canvas.h"

namespace fg::fuzz {

class CheckingCanvas : public formats::wmf::Canvas {
public:
    void rectangle(const formats::wmf::DeviceRect&, const formats::wmf::Pen&, const formats::wmf::Brush&) override {}
    void polygon(std::span<const formats::wmf::DevicePoint> corners, const formats::wmf::Pen&,
                 const formats::wmf::Brush&) override {
        if (corners.size() < 3) __builtin_trap();
    }
    double text(formats::wmf::DevicePoint, std::u16string_view text, const formats::wmf::TextStyle&,
                std::span<const double> advances, const formats::wmf::DeviceRect*) override {
        double sum = 0;
        for (double a : advances) sum += a;
        return sum + static_cast<double>(text.size());
    }
    void bitmap(const formats::wmf::DeviceRect&, const formats::Image& source, const formats::wmf::SourceArea& area,
                std::uint32_t) override {
        if (area.x < 0 || area.y < 0 || area.x + area.width > source.width || area.y + area.height > source.height)
            __builtin_trap();
    }
};

}  // namespace fg::fuzz
