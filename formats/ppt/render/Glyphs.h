#pragma once
// The small pictures drawn inside shapes, as filled polygons in a square of
// 1,000 x 1,000 glyph units (y downwards), to be scaled into the square
// where the shape shows them: the signs of the action buttons, and the
// loudspeaker with music notes that stands for a linked sound clip.

#include "formats/ppt/model/Shape.h"

#include <cstdint>
#include <vector>

namespace fg::formats::ppt::render {

inline constexpr int kGlyphSize = 1000;

struct GlyphPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const GlyphPoint&, const GlyphPoint&) = default;
};

// What a part is painted with. Button signs take shades of the button's own
// fill; the clip icon has colours of its own.
enum class Ink : std::uint8_t {
    Shadow,     // the button's fill, darkened
    Face,       // the button's fill itself: cut-outs in a dark sign
    Highlight,  // the button's fill, lightened
    Speaker,    // the clip icon's loudspeaker
    Note,       // the clip icon's music notes
};

struct GlyphPart {
    Ink ink = Ink::Shadow;
    std::vector<GlyphPoint> corners;
};

// The sign of a standard action button, back to front; none for a blank
// button.
std::vector<GlyphPart> actionButtonGlyph(model::ActionButton button);

// A loudspeaker with two red notes beside it.
std::vector<GlyphPart> soundClipGlyph();

}  // namespace fg::formats::ppt::render
