/*
 * Overrides the canvas's rectangle, polygon, text and bitmap calls so that each one appends its
 * arguments to a public vector for that kind of call. A test can then drive the player and read
 * back what was drawn, in call order within each kind. Nothing is rendered. text is the one call
 * that returns a value: a width built from a fixed advance per character.
 */
#pragma once
// A canvas that keeps every call, for checking what the player asked for.

#include "formats/wmf/Canvas.h"

#include <string>
#include <vector>

namespace fg::formats::wmf::testing {

struct RectangleCall {
    DeviceRect bounds;
    Pen pen;
    Brush brush;
};

struct PolygonCall {
    std::vector<DevicePoint> corners;
    Pen pen;
    Brush brush;
};

struct TextCall {
    DevicePoint reference;
    std::u16string text;
    TextStyle style;
    std::vector<double> advances;
    bool clipped = false;
    // Meaningful only when clipped is true; otherwise it is a default rect.
    DeviceRect clip;
};

struct BitmapCall {
    DeviceRect destination;
    Image source;
    SourceArea area;
    std::uint32_t rasterOperation = 0;
};

class RecordingCanvas : public Canvas {
public:
    // Every text advances by this much per character.
    double characterAdvance = 10;

    std::vector<RectangleCall> rectangles;
    std::vector<PolygonCall> polygons;
    std::vector<TextCall> texts;
    std::vector<BitmapCall> bitmaps;

    void rectangle(const DeviceRect& bounds, const Pen& pen, const Brush& brush) override {
        rectangles.push_back({bounds, pen, brush});
    }
    void polygon(std::span<const DevicePoint> corners, const Pen& pen, const Brush& brush) override {
        polygons.push_back({{corners.begin(), corners.end()}, pen, brush});
    }
    double text(DevicePoint reference, std::u16string_view text, const TextStyle& style,
                std::span<const double> advances, const DeviceRect* clip) override {
        // The clip pointer is kept as a flag plus a copy, so the record still holds the rect after
        // the call returns.
        texts.push_back({reference, std::u16string(text), style, {advances.begin(), advances.end()}, clip != nullptr,
                         clip ? *clip : DeviceRect{}});
        // Width is the advance times the number of UTF-16 units; e.g. u"abc" with the default 10
        // gives 30. The advances passed in are recorded but not used here.
        return characterAdvance * static_cast<double>(text.size());
    }
    void bitmap(const DeviceRect& destination, const Image& source, const SourceArea& area,
                std::uint32_t rasterOperation) override {
        bitmaps.push_back({destination, source, area, rasterOperation});
    }
};

}  // namespace fg::formats::wmf::testing
