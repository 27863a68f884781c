#pragma once
// Draws with a metafile writer as a slide picture needs: filled rectangles
// and polygons in one colour, outlines, and texts in a font. Pens, brushes
// and fonts are created once each, when first needed, and selected only
// when they change; so are the text colour and alignment. Fills are drawn
// with a one-pixel pen of their own colour, so that neighbouring fills meet
// without a seam at any size.

#include "formats/core/Result.h"
#include "formats/ppt/model/Geometry.h"
#include "formats/wmf/MetafileWriter.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <tuple>

namespace fg::formats::ppt::render {

class MetafilePainter {
public:
    // Logical units from (0, 0) to (width, height) cover the picture;
    // texts are drawn without background.
    MetafilePainter(std::int16_t width, std::int16_t height);

    void fillRect(wmf::Rect16 rect, model::Rgb color);
    void fillPolygon(std::span<const wmf::Point16> corners, model::Rgb color);
    // An outline `width` logical units wide, centred on the rectangle's edges.
    void outlineRect(wmf::Rect16 rect, model::Rgb color, std::int16_t width);

    // A text at (x, y) placed by `align` (TextAlignmentMode); with
    // TA_UPDATECP it starts at the current position, which `moveTo` sets.
    // Fails when a character is outside the font's code page.
    Status text(std::int16_t x, std::int16_t y, std::uint16_t align, std::u16string_view text,
                const wmf::LogFont& font, model::Rgb color);
    void moveTo(std::int16_t x, std::int16_t y);

    Made<ByteVector> finish() &&;

private:
    using PenKey = std::tuple<std::uint16_t, std::int16_t, std::uint32_t>;
    using BrushKey = std::tuple<std::uint16_t, std::uint32_t>;
    using FontKey = std::tuple<std::string, std::int16_t, std::int16_t, std::uint8_t, std::uint8_t, std::uint8_t>;

    void usePen(std::uint16_t style, std::int16_t width, std::uint32_t colorRef);
    void useBrush(std::uint16_t style, std::uint32_t colorRef);
    void useFont(const wmf::LogFont& font);
    void select(std::uint16_t object, int& selected);

    wmf::MetafileWriter writer_;
    std::map<PenKey, std::uint16_t> pens_;
    std::map<BrushKey, std::uint16_t> brushes_;
    std::map<FontKey, std::uint16_t> fonts_;
    int pen_ = -1, brush_ = -1, font_ = -1;  // the selected objects; -1: the defaults
    std::uint32_t textColor_ = 0;
    std::uint16_t textAlign_ = wmf::TA_TOP | wmf::TA_LEFT;
};

// The COLORREF of a colour: red in the low byte.
std::uint32_t colorRef(model::Rgb color);

}  // namespace fg::formats::ppt::render
