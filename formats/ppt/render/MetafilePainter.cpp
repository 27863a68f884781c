/*
 * Wraps a MetafileWriter with caches of created pens, brushes and fonts keyed by their parameters,
 * so a repeated colour or font reuses one object index. Each use method looks up or creates its
 * object, then select writes a selection record only when the index differs from the one last
 * selected of that kind. Text colour and alignment are tracked the same way and rewritten only
 * when they change. finish hands back the writer's output and consumes the painter.
 */
#include "formats/ppt/render/MetafilePainter.h"

#include "formats/wmf/WindowsText.h"

namespace fg::formats::ppt::render {

using namespace wmf;

std::uint32_t colorRef(model::Rgb color) {
    // Red ends up in the low byte: red 0x12, green 0x34, blue 0x56 gives 0x00563412.
    return std::uint32_t{color.red} | std::uint32_t{color.green} << 8 | std::uint32_t{color.blue} << 16;
}

MetafilePainter::MetafilePainter(std::int16_t width, std::int16_t height) {
    // Anisotropic mapping lets the logical window of width by height stretch over whatever output
    // area the picture is shown in.
    writer_.setMapMode(MM_ANISOTROPIC).setWindowOrg(0, 0).setWindowExt(width, height).setBkMode(TRANSPARENT);
}

void MetafilePainter::select(std::uint16_t object, int& selected) {
    // pen_, brush_ and font_ start at -1, which no object index equals, so the first use of each
    // kind always selects.
    if (selected == object) return;
    writer_.selectObject(object);
    selected = object;
}

void MetafilePainter::usePen(std::uint16_t style, std::int16_t width, std::uint32_t color) {
    const PenKey key{style, width, color};
    auto found = pens_.find(key);
    // No object is deleted here, so each distinct key adds one entry to the metafile's object
    // table for the whole picture.
    if (found == pens_.end()) found = pens_.emplace(key, writer_.createPenIndirect(style, width, color)).first;
    select(found->second, pen_);
}

void MetafilePainter::useBrush(std::uint16_t style, std::uint32_t color) {
    const BrushKey key{style, color};
    auto found = brushes_.find(key);
    if (found == brushes_.end()) found = brushes_.emplace(key, writer_.createBrushIndirect(style, color)).first;
    select(found->second, brush_);
}

void MetafilePainter::useFont(const LogFont& font) {
    const FontKey key{font.faceName, font.height, font.weight, font.italic, font.underline, font.charSet};
    auto found = fonts_.find(key);
    if (found == fonts_.end()) found = fonts_.emplace(key, writer_.createFontIndirect(font)).first;
    select(found->second, font_);
}

void MetafilePainter::fillRect(Rect16 rect, model::Rgb color) {
    usePen(PS_SOLID, 0, colorRef(color));
    useBrush(BS_SOLID, colorRef(color));
    writer_.rectangle(rect);
}

void MetafilePainter::fillPolygon(std::span<const Point16> corners, model::Rgb color) {
    usePen(PS_SOLID, 0, colorRef(color));
    useBrush(BS_SOLID, colorRef(color));
    writer_.polygon(corners);
}

void MetafilePainter::outlineRect(Rect16 rect, model::Rgb color, std::int16_t width) {
    usePen(PS_SOLID, width, colorRef(color));
    // A null brush leaves the inside unpainted and its colour is ignored; passing 0 keeps a single
    // cache entry for it.
    useBrush(BS_NULL, 0);
    writer_.rectangle(rect);
}

Status MetafilePainter::text(std::int16_t x, std::int16_t y, std::uint16_t align, std::u16string_view text,
                             const LogFont& font, model::Rgb color) {
    // Encoding comes first, so a text that fails leaves no font, colour or alignment records
    // behind.
    FG_TRY(std::string encoded, encodeWindowsText(text, font.charSet));
    useFont(font);
    // textColor_ starts at black and textAlign_ at top-left, the device-context defaults, so a
    // first black, top-left text writes neither record.
    if (textColor_ != colorRef(color)) {
        textColor_ = colorRef(color);
        writer_.setTextColor(textColor_);
    }
    if (textAlign_ != align) {
        textAlign_ = align;
        writer_.setTextAlign(align);
    }
    writer_.textOut(x, y, encoded);
    return success();
}

void MetafilePainter::moveTo(std::int16_t x, std::int16_t y) {
    writer_.moveTo(x, y);
}

Made<ByteVector> MetafilePainter::finish() && {
    return std::move(writer_).finish();
}

}  // namespace fg::formats::ppt::render
