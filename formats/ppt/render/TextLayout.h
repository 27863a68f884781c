#pragma once
// Lays a shape's text out in its box, in master units, without the fonts at
// hand: character widths are estimated from a few classes of letters
// (narrow, wide, capital, other) as fractions of the em, and lines wrap at
// spaces where the estimate passes the box's width. A word longer than the
// box stands alone on its line and runs past the box, as it does on a slide.
// '\v' breaks the line. Lines are 1.2 em high, the em of their largest run.

#include "formats/ppt/model/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fg::formats::ppt::render {

enum class VerticalAnchor : std::uint8_t { Top, Middle };

// The inner margins of a shape's text: 0.1 in at the sides, 0.05 in above
// and below.
inline constexpr int kTextInsetX = 58;
inline constexpr int kTextInsetY = 29;

// Master units per point: 576 per inch over 72.
inline constexpr int kMasterUnitsPerPoint = 8;

struct PlacedRun {
    std::u16string text;
    model::CharacterStyle style;
};

struct PlacedLine {
    model::Alignment alignment = model::Alignment::Left;
    // The left edge, the centre or the right edge, by `alignment`.
    int x = 0;
    int baseline = 0;
    // The estimated width of the whole line.
    int width = 0;
    // Neighbouring pieces of one style merged; trailing spaces at a wrap dropped.
    std::vector<PlacedRun> runs;
};

// The estimated advance of a text in master units.
int estimateTextWidth(std::u16string_view text, const model::CharacterStyle& style);

std::vector<PlacedLine> layOutText(const model::Text& text, const model::Rect& box, VerticalAnchor anchor);

}  // namespace fg::formats::ppt::render
