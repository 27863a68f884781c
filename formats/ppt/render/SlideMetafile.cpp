/*
 * Renders a Slide as a placeable Windows metafile. SlideRenderer paints a white page, then each
 * shape in list order, so later shapes cover earlier ones. Rectangles get solid or banded gradient
 * fills and outlines, action buttons a bevelled face with their sign, pictures and embedded
 * objects a grey placeholder, and media clips the loudspeaker icon. Each shape's text is then laid
 * out by layOutText and drawn in fonts from the presentation's font list, encoded in code page
 * 1251. renderSlideMetafile checks the scale, draws, and wraps the metafile in a placeable header
 * whose units per inch follow from the scale.
 */
#include "formats/ppt/render/SlideMetafile.h"

#include "formats/core/Cp1251.h"
#include "formats/ppt/render/Glyphs.h"
#include "formats/ppt/render/MetafilePainter.h"
#include "formats/ppt/render/TextLayout.h"
#include "formats/wmf/PlaceableHeader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fg::formats::ppt::render {
namespace {

using namespace model;
using wmf::Point16;
using wmf::Rect16;

constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kShadowText{0x80, 0x80, 0x80};
constexpr Rgb kSpeaker{0x50, 0x50, 0x50};
constexpr Rgb kNote{0xE0, 0x00, 0x00};
constexpr Rgb kPlaceholderFill{0xE0, 0xE0, 0xE0};
constexpr Rgb kPlaceholderLine{0x80, 0x80, 0x80};
// The face of a button without fill of its own, for its sign's shades.
constexpr Rgb kUnfilledButton{0xC0, 0xC0, 0xC0};

// The default line: 3/4 point.
constexpr std::int16_t kLineWidth = 6;
// A gradient is drawn as this many bands from top to bottom.
constexpr int kGradientBands = 32;
// A gradient ends at its colour darkened to this much of 255.
constexpr int kGradientEnd = 118;

// Clamps instead of wrapping, so a coordinate of 40000 becomes 32767 and stays on the far edge.
std::int16_t to16(long value) {
    return static_cast<std::int16_t>(
        std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

Rect16 rect16(const Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// `color` moved towards `target` by `perMille` thousandths.
Rgb mix(Rgb color, Rgb target, int perMille) {
    auto channel = [&](std::uint8_t from, std::uint8_t to) {
        // The difference may be negative and the division truncates towards zero: 200 moved
        // towards 0 by 600 gives 200 - 120 = 80.
        return static_cast<std::uint8_t>(from + (to - from) * perMille / 1000);
    };
    return {channel(color.red, target.red), channel(color.green, target.green), channel(color.blue, target.blue)};
}

Rgb scaled(Rgb color, int numerator, int denominator) {
    // The products are computed in int, so a channel of 255 times 118 does not overflow before the
    // division.
    return {static_cast<std::uint8_t>(color.red * numerator / denominator),
            static_cast<std::uint8_t>(color.green * numerator / denominator),
            static_cast<std::uint8_t>(color.blue * numerator / denominator)};
}

class SlideRenderer {
public:
    SlideRenderer(const Presentation& presentation) : presentation_(presentation), painter_(kSlideWidth, kSlideHeight) {}

    Status draw(const Slide& slide);
    Made<ByteVector> finish() && { return std::move(painter_).finish(); }

private:
    void drawFill(const Rect& bounds, const Fill& fill);
    void drawButton(const Shape& shape);
    void drawGlyph(const std::vector<GlyphPart>& parts, const Rect& bounds, int side, Rgb face);
    void drawPlaceholder(const Rect& bounds);
    Status drawText(const Text& text, const Rect& bounds, VerticalAnchor anchor);
    Status drawLine(const PlacedLine& line, int dx, int dy, const Rgb* color);
    Result<wmf::LogFont> font(const CharacterStyle& style) const;

    const Presentation& presentation_;
    MetafilePainter painter_;
};

Status SlideRenderer::draw(const Slide& slide) {
    // The white page goes first so that shapes paint over it, and even a slide without shapes has
    // a background.
    painter_.fillRect(rect16(kFullSlide), kWhite);
    for (const Shape& shape : slide.shapes) {
        switch (shape.kind) {
        case Shape::Kind::TextBox:
            // A text box draws nothing but its text, which every kind gets below.
            break;
        case Shape::Kind::Rectangle:
            drawFill(shape.bounds, shape.fill);
            if (shape.line.visible) painter_.outlineRect(rect16(shape.bounds), shape.line.color, kLineWidth);
            break;
        case Shape::Kind::ActionButton:
            drawButton(shape);
            break;
        case Shape::Kind::Picture:
        case Shape::Kind::EmbeddedObject:
            drawPlaceholder(shape.bounds);
            break;
        case Shape::Kind::MediaClip:
            // The icon fills the largest square centred in the bounds.
            drawGlyph(soundClipGlyph(), shape.bounds, std::min(shape.bounds.width(), shape.bounds.height()), kWhite);
            break;
        }
        // Every kind, buttons and placeholders included, gets its text over what was just drawn;
        // only text boxes anchor it to the top.
        FG_CHECK(drawText(shape.text, shape.bounds,
                          shape.kind == Shape::Kind::TextBox ? VerticalAnchor::Top : VerticalAnchor::Middle));
    }
    return success();
}

void SlideRenderer::drawFill(const Rect& bounds, const Fill& fill) {
    if (fill.kind == Fill::Kind::Solid) {
        painter_.fillRect(rect16(bounds), fill.color);
    } else if (fill.kind == Fill::Kind::Gradient) {
        // The last band reaches 118/255 of the colour: a channel of 200 ends at 92.
        const Rgb end = scaled(fill.color, kGradientEnd, 255);
        for (int band = 0; band < kGradientBands; ++band) {
            // Each band's edges are computed from the whole height, so rounding never adds up and
            // the last band ends exactly at the bottom; a band that rounds to no height is
            // skipped.
            const int top = bounds.top + bounds.height() * band / kGradientBands;
            const int bottom = bounds.top + bounds.height() * (band + 1) / kGradientBands;
            if (bottom > top)
                painter_.fillRect({bounds.left, to16(top), bounds.right, to16(bottom)},
                                  mix(fill.color, end, 1000 * band / (kGradientBands - 1)));
        }
    }
}

// A raised face: the centre in the fill, a bevel of a sixteenth of the
// shorter side lit from the top left, the sign in a dark shade.
void SlideRenderer::drawButton(const Shape& shape) {
    const Rect& b = shape.bounds;
    const int side = std::min(b.width(), b.height());
    const bool filled = shape.fill.kind == Fill::Kind::Solid || shape.fill.kind == Fill::Kind::Gradient;
    const Rgb face = filled ? shape.fill.color : kUnfilledButton;
    if (filled) {
        // The bevel is a sixteenth of the shorter side but at least 1: 320 by 200 gives 12.
        const std::int16_t d = to16(std::max(1, side / 16));
        const std::int16_t l = b.left, t = b.top, r = b.right, bo = b.bottom;
        const auto il = to16(l + d), it = to16(t + d), ir = to16(r - d), ib = to16(bo - d);
        drawFill({il, it, ir, ib}, shape.fill);
        // Four trapezoids lie between the outer edge and the inner face; top and left are
        // lightened and right and bottom darkened, so the light falls from the top left.
        const Point16 top[] = {{l, t}, {r, t}, {ir, it}, {il, it}};
        const Point16 left[] = {{l, t}, {il, it}, {il, ib}, {l, bo}};
        const Point16 right[] = {{r, t}, {r, bo}, {ir, ib}, {ir, it}};
        const Point16 bottom[] = {{l, bo}, {il, ib}, {ir, ib}, {r, bo}};
        painter_.fillPolygon(top, mix(face, kWhite, 400));
        painter_.fillPolygon(left, mix(face, kWhite, 200));
        painter_.fillPolygon(right, mix(face, kBlack, 250));
        painter_.fillPolygon(bottom, mix(face, kBlack, 450));
    }
    // The sign takes three quarters of the shorter side and is drawn on unfilled buttons too; the
    // outline goes over everything.
    drawGlyph(actionButtonGlyph(shape.button), b, side * 3 / 4, face);
    if (shape.line.visible) painter_.outlineRect(rect16(b), shape.line.color, kLineWidth);
}

void SlideRenderer::drawGlyph(const std::vector<GlyphPart>& parts, const Rect& bounds, int side, Rgb face) {
    // The glyph's square is centred in the bounds: left 100, right 500 and side 300 give a left
    // edge of 150.
    const int left = (bounds.left + bounds.right - side) / 2;
    const int top = (bounds.top + bounds.bottom - side) / 2;
    for (const GlyphPart& part : parts) {
        std::vector<Point16> corners;
        for (const GlyphPoint& p : part.corners)
            corners.push_back({to16(left + p.x * side / kGlyphSize), to16(top + p.y * side / kGlyphSize)});
        Rgb color = kBlack;
        switch (part.ink) {
        // Shadow darkens the face by 60 percent and Highlight lightens it by as much; the clip
        // icon's inks ignore the face.
        case Ink::Shadow: color = mix(face, kBlack, 600); break;
        case Ink::Face: color = face; break;
        case Ink::Highlight: color = mix(face, kWhite, 600); break;
        case Ink::Speaker: color = kSpeaker; break;
        case Ink::Note: color = kNote; break;
        }
        painter_.fillPolygon(corners, color);
    }
}

void SlideRenderer::drawPlaceholder(const Rect& bounds) {
    painter_.fillRect(rect16(bounds), kPlaceholderFill);
    painter_.outlineRect(rect16(bounds), kPlaceholderLine, kLineWidth);
}

Result<wmf::LogFont> SlideRenderer::font(const CharacterStyle& style) const {
    // An index past the font list fails the slide rather than falling back to another font.
    if (style.font >= presentation_.fonts.size())
        return Error{"text run names font " + std::to_string(style.font) + ", which the presentation lacks", 0};
    FG_TRY(std::string face, encodeCp1251(presentation_.fonts[style.font]));
    // LF_FACESIZE counts the terminating zero, so a face name may hold at most 31 bytes.
    if (face.size() >= wmf::LF_FACESIZE) return Error{"font name longer than 31 bytes: " + face, 0};
    wmf::LogFont font;
    // A negative height asks for the character height rather than the cell height: the size in
    // points times kMasterUnitsPerPoint logical units.
    font.height = to16(-long{style.size} * kMasterUnitsPerPoint);
    font.weight = style.bold ? 700 : 400;
    font.italic = style.italic ? 1 : 0;
    font.underline = style.underline ? 1 : 0;
    // Each font is Cyrillic, matching the code page 1251 that face names and texts are encoded in.
    font.charSet = wmf::RUSSIAN_CHARSET;
    font.faceName = std::move(face);
    return font;
}

Status SlideRenderer::drawText(const Text& text, const Rect& bounds, VerticalAnchor anchor) {
    for (const PlacedLine& line : layOutText(text, bounds, anchor)) {
        // A line casts a shadow only when all its runs do; the shadow is drawn first, shifted down
        // and right, so the text covers it.
        const bool shadowed = std::all_of(line.runs.begin(), line.runs.end(), [](const PlacedRun& run) { return run.style.shadow; });
        if (shadowed) {
            // The shift is a twentieth of the first run's size in logical units, and at least 2.
            const int offset = std::max(2, line.runs.front().style.size * kMasterUnitsPerPoint / 20);
            FG_CHECK(drawLine(line, offset, offset, &kShadowText));
        }
        FG_CHECK(drawLine(line, 0, 0, nullptr));
    }
    return success();
}

// One line, shifted by (dx, dy), in the runs' colours or all in `color`.
Status SlideRenderer::drawLine(const PlacedLine& line, int dx, int dy, const Rgb* color) {
    const auto y = to16(line.baseline + dy);
    auto runColor = [&](const PlacedRun& run) { return color ? *color : run.style.color.value_or(kBlack); };
    // A single run is placed by its alignment flags directly at line.x.
    if (line.runs.size() == 1) {
        std::uint16_t align = wmf::TA_BASELINE | wmf::TA_LEFT;
        if (line.alignment == Alignment::Center) align = wmf::TA_BASELINE | wmf::TA_CENTER;
        if (line.alignment == Alignment::Right) align = wmf::TA_BASELINE | wmf::TA_RIGHT;
        const PlacedRun& run = line.runs.front();
        FG_TRY(wmf::LogFont f, font(run.style));
        return painter_.text(to16(line.x + dx), y, align, run.text, f, runColor(run));
    }
    // Several runs are chained through the current position: the start moves left by the whole
    // line width for right alignment or half of it for centring, so x 1000 and width 400 centred
    // start at 800, and each TA_UPDATECP text continues where the last ended.
    int start = line.x;
    if (line.alignment == Alignment::Center) start -= line.width / 2;
    if (line.alignment == Alignment::Right) start -= line.width;
    painter_.moveTo(to16(start + dx), y);
    for (const PlacedRun& run : line.runs) {
        FG_TRY(wmf::LogFont f, font(run.style));
        FG_CHECK(painter_.text(0, 0, wmf::TA_BASELINE | wmf::TA_LEFT | wmf::TA_UPDATECP, run.text, f, runColor(run)));
    }
    return success();
}

}  // namespace

Result<ByteVector> renderSlideMetafile(const Presentation& presentation, const Slide& slide, double scale) {
    // The placeable header stores units per inch as a whole number, so the quotient must be one
    // from 1 to 32767, within a billionth.
    const double inch = kMasterUnitsPerInch / scale;
    if (!(inch >= 1 && inch <= std::numeric_limits<std::int16_t>::max()) || std::abs(inch - std::round(inch)) > 1e-9)
        return Error{"slide picture scale gives no whole number of units per inch", 0};
    SlideRenderer renderer(presentation);
    FG_CHECK(renderer.draw(slide));
    FG_TRY(const ByteVector metafile, std::move(renderer).finish());
    // The header's bounds match the painter's window, so the whole slide is the picture.
    const wmf::PlaceableHeader header{0, 0, kSlideWidth, kSlideHeight, static_cast<std::uint16_t>(std::lround(inch))};
    return wmf::writePlaceableMetafile(header, metafile);
}

}  // namespace fg::formats::ppt::render
