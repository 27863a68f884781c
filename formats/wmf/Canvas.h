#pragma once
// What the metafile player draws on. The player keeps the drawing state and
// the logical-to-device mapping; a canvas receives device coordinates (as
// real numbers, so that it rounds edges itself) and the state that applies
// to each drawing.

#include "formats/image/Image.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fg::formats::wmf {

struct DevicePoint {
    double x = 0;
    double y = 0;
};

// Left and top inside, right and bottom outside, like a window rectangle.
struct DeviceRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

struct Pen {
    std::uint16_t style = 0;   // PenStyle; PS_NULL draws nothing
    double width = 1;          // in device pixels; at least one
    std::uint32_t colorRef = 0;
};

struct Brush {
    std::uint16_t style = 0;  // BrushStyle; BS_NULL fills nothing
    std::uint32_t colorRef = 0x00FFFFFF;
    std::uint16_t hatch = 0;
};

struct Font {
    double height = 0;  // device pixels; negative: character (em) height, positive: cell height, 0: default
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charSet = 0;
    std::string faceName;
};

struct TextStyle {
    Font font;
    std::uint32_t colorRef = 0;
    bool opaque = true;                   // background mode OPAQUE
    std::uint32_t backgroundColorRef = 0x00FFFFFF;
    std::uint16_t align = 0;              // TextAlignmentMode; TA_UPDATECP is handled by the player
};

// A rectangle of bitmap pixels, counted from the bitmap's top-left corner.
struct SourceArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // A rectangle outlined with the pen and filled with the brush. With a
    // PS_INSIDEFRAME pen or the null pen the rectangle covers exactly
    // `bounds`; another pen is centred on the edges.
    virtual void rectangle(const DeviceRect& bounds, const Pen& pen, const Brush& brush) = 0;

    // A closed polygon (at least three corners; the last joins the first),
    // filled with the brush by the alternate rule and outlined with the pen
    // centred on its edges.
    virtual void polygon(std::span<const DevicePoint> corners, const Pen& pen, const Brush& brush) = 0;

    // A text at its reference point, placed by style.align; `advances` (in
    // device pixels, one per character) replace the font's own when given;
    // `clip`, when given, limits the drawing. Returns the advance of the
    // whole text in device pixels.
    virtual double text(DevicePoint reference, std::u16string_view text, const TextStyle& style,
                        std::span<const double> advances, const DeviceRect* clip) = 0;

    // The source area of a bitmap stretched onto `destination` with a
    // ternary raster operation (SRCCOPY, SRCAND or SRCINVERT).
    virtual void bitmap(const DeviceRect& destination, const Image& source, const SourceArea& area,
                        std::uint32_t rasterOperation) = 0;
};

}  // namespace fg::formats::wmf
