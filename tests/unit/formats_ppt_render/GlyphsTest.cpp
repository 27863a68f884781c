/*
 * Checks the sign geometry from actionButtonGlyph and soundClipGlyph. Every part must be a polygon
 * lying in the square from 0 to kGlyphSize, and only the blank button may draw nothing. The sound
 * clip must use both its inks, and the left-pointing buttons must be exact mirror images of their
 * right-pointing partners.
 */
#include "formats/ppt/render/Glyphs.h"

#include <gtest/gtest.h>

using namespace fg::formats::ppt::model;
using namespace fg::formats::ppt::render;

namespace {

// Each part needs at least three corners to be a polygon, and every corner may touch the square's
// edges but not pass them; name labels each failure.
void expectInsideTheGlyphSquare(const std::vector<GlyphPart>& parts, const char* name) {
    for (const GlyphPart& part : parts) {
        EXPECT_GE(part.corners.size(), 3u) << name;
        for (const GlyphPoint& p : part.corners) {
            EXPECT_TRUE(p.x >= 0 && p.x <= kGlyphSize && p.y >= 0 && p.y <= kGlyphSize)
                << name << " at " << p.x << "," << p.y;
        }
    }
}

}  // namespace

TEST(Glyphs, EverySignLiesInsideItsSquareAndOnlyTheBlankButtonHasNone) {
    // Walks all twelve kinds from 189 to 200 inclusive.
    for (std::uint16_t kind = 189; kind <= 200; ++kind) {
        const auto button = static_cast<ActionButton>(kind);
        const auto parts = actionButtonGlyph(button);
        const std::string name = "button " + std::to_string(kind);
        expectInsideTheGlyphSquare(parts, name.c_str());
        EXPECT_EQ(parts.empty(), button == ActionButton::Blank) << name;
    }
    const auto clip = soundClipGlyph();
    expectInsideTheGlyphSquare(clip, "sound clip");
    EXPECT_TRUE(std::any_of(clip.begin(), clip.end(), [](const GlyphPart& p) { return p.ink == Ink::Note; }));
    EXPECT_TRUE(std::any_of(clip.begin(), clip.end(), [](const GlyphPart& p) { return p.ink == Ink::Speaker; }));
}

TEST(Glyphs, BackAndBeginningMirrorForwardAndEnd) {
    const std::pair<ActionButton, ActionButton> pairs[] = {{ActionButton::Forward, ActionButton::Back},
                                                           {ActionButton::End, ActionButton::Beginning}};
    for (const auto& [right, left] : pairs) {
        const auto a = actionButtonGlyph(right);
        const auto b = actionButtonGlyph(left);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i].corners.size(), b[i].corners.size());
            for (std::size_t j = 0; j < a[i].corners.size(); ++j) {
                // Mirroring about the vertical centre line maps x to kGlyphSize minus x and keeps
                // y, part by part and corner by corner in the same order.
                EXPECT_EQ(b[i].corners[j].x, kGlyphSize - a[i].corners[j].x);
                EXPECT_EQ(b[i].corners[j].y, a[i].corners[j].y);
            }
        }
    }
}
