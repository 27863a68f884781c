#pragma once
// Draws metafile records with a QPainter the way the window system draws
// them: rectangle edges rounded to whole pixels (a right or bottom edge that
// lands on a pixel's left half leaves that pixel out), no antialiasing, and
// bitmaps combined with the destination by their raster operation.

#include "formats/wmf/Canvas.h"

class QPainter;

namespace fg::platform::qt {

class QPainterCanvas : public formats::wmf::Canvas {
public:
    explicit QPainterCanvas(QPainter& painter) : painter_(painter) {}

    void rectangle(const formats::wmf::DeviceRect& bounds, const formats::wmf::Pen& pen,
                   const formats::wmf::Brush& brush) override;
    void polygon(std::span<const formats::wmf::DevicePoint> corners, const formats::wmf::Pen& pen,
                 const formats::wmf::Brush& brush) override;
    double text(formats::wmf::DevicePoint reference, std::u16string_view text, const formats::wmf::TextStyle& style,
                std::span<const double> advances, const formats::wmf::DeviceRect* clip) override;
    void bitmap(const formats::wmf::DeviceRect& destination, const formats::Image& source,
                const formats::wmf::SourceArea& area, std::uint32_t rasterOperation) override;

private:
    QPainter& painter_;
};

}  // namespace fg::platform::qt
