/*
 * Defines the action-button signs and the sound-clip icon as lists of filled polygons on a
 * 1000-unit square, y downwards. Small helpers build rectangles, 24-cornered ellipses and ring
 * segments from points on a circle. mirrored flips a sign left to right, so Back and Beginning
 * reuse Forward and End. Parts are listed back to front, so a later Face or Highlight part paints
 * over the Shadow part beneath it.
 */
#include "formats/ppt/render/Glyphs.h"

#include <cmath>
#include <numbers>

namespace fg::formats::ppt::render {
namespace {

using model::ActionButton;

GlyphPart box(Ink ink, int left, int top, int right, int bottom) {
    // Corners go clockwise on screen from the top left.
    return {ink, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

GlyphPoint onCircle(int cx, int cy, int rx, int ry, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    // Counter-clockwise as the eye sees it, with y pointing down.
    return {cx + static_cast<int>(std::lround(rx * std::cos(a))), cy - static_cast<int>(std::lround(ry * std::sin(a)))};
}

GlyphPart ellipse(Ink ink, int cx, int cy, int rx, int ry) {
    constexpr int kCorners = 24;
    GlyphPart part{ink, {}};
    // A corner every 15 degrees, starting at the rightmost point.
    for (int i = 0; i < kCorners; ++i) part.corners.push_back(onCircle(cx, cy, rx, ry, 360.0 * i / kCorners));
    return part;
}

// A ring segment from `from` to `to` degrees (`from` greater: clockwise).
GlyphPart arc(Ink ink, int cx, int cy, int outer, int inner, double from, double to) {
    constexpr int kSteps = 12;
    GlyphPart part{ink, {}};
    // The outer edge runs from `from` to `to` and the inner edge back again, so the 26 corners
    // trace one closed band.
    for (int i = 0; i <= kSteps; ++i) part.corners.push_back(onCircle(cx, cy, outer, outer, from + (to - from) * i / kSteps));
    for (int i = kSteps; i >= 0; --i) part.corners.push_back(onCircle(cx, cy, inner, inner, from + (to - from) * i / kSteps));
    return part;
}

std::vector<GlyphPart> mirrored(std::vector<GlyphPart> parts) {
    for (GlyphPart& part : parts)
        for (GlyphPoint& corner : part.corners) corner.x = kGlyphSize - corner.x;
    return parts;
}

std::vector<GlyphPart> home() {
    return {
        {Ink::Shadow, {{700, 60}, {830, 60}, {830, 330}, {700, 200}}},  // chimney
        {Ink::Shadow, {{500, 0}, {1000, 500}, {875, 500}, {875, 1000}, {125, 1000}, {125, 500}, {0, 500}}},
        box(Ink::Face, 420, 650, 580, 1000),  // door
    };
}

std::vector<GlyphPart> help() {
    return {
        arc(Ink::Shadow, 500, 300, 280, 140, 180, -70),
        {Ink::Shadow, {{548, 432}, {596, 563}, {570, 760}, {430, 760}, {430, 560}}},
        box(Ink::Shadow, 430, 830, 570, 970),
    };
}

std::vector<GlyphPart> information() {
    return {
        ellipse(Ink::Shadow, 500, 500, 500, 500),
        ellipse(Ink::Face, 500, 230, 90, 90),
        box(Ink::Face, 420, 380, 580, 800),
    };
}

std::vector<GlyphPart> forward() {
    return {{Ink::Shadow, {{0, 0}, {1000, 500}, {0, 1000}}}};
}

std::vector<GlyphPart> end() {
    return {
        {Ink::Shadow, {{0, 0}, {750, 500}, {0, 1000}}},
        box(Ink::Shadow, 800, 0, 1000, 1000),
    };
}

std::vector<GlyphPart> returnArrow() {
    // A U turned upwards: the left arm ends flat, the right one in an arrowhead.
    return {{Ink::Shadow,
             {{0, 300}, {200, 300}, {200, 800}, {600, 800}, {600, 350}, {450, 350}, {700, 0}, {950, 350}, {800, 350},
              {800, 1000}, {0, 1000}}}};
}

std::vector<GlyphPart> document() {
    return {
        {Ink::Shadow, {{150, 0}, {650, 0}, {850, 200}, {850, 1000}, {150, 1000}}},
        {Ink::Highlight, {{650, 0}, {650, 200}, {850, 200}}},  // the folded corner
        box(Ink::Face, 250, 350, 750, 400),
        box(Ink::Face, 250, 500, 750, 550),
        box(Ink::Face, 250, 650, 750, 700),
        box(Ink::Face, 250, 800, 750, 850),
    };
}

std::vector<GlyphPart> loudspeaker(Ink ink) {
    return {
        box(ink, 0, 350, 220, 650),
        {ink, {{220, 350}, {480, 120}, {480, 880}, {220, 650}}},
    };
}

std::vector<GlyphPart> sound() {
    std::vector<GlyphPart> parts = loudspeaker(Ink::Shadow);
    // Two sound waves, each 80 degrees of ring centred on the right, one near the cone's mouth at
    // x 480 and one farther out.
    parts.push_back(arc(Ink::Shadow, 480, 500, 380, 320, 40, -40));
    parts.push_back(arc(Ink::Shadow, 480, 500, 520, 460, 40, -40));
    return parts;
}

std::vector<GlyphPart> movie() {
    return {
        ellipse(Ink::Shadow, 160, 170, 140, 140),
        ellipse(Ink::Shadow, 470, 170, 140, 140),
        box(Ink::Shadow, 0, 300, 650, 800),
        {Ink::Shadow, {{650, 450}, {1000, 250}, {1000, 850}, {650, 650}}},
    };
}

}  // namespace

std::vector<GlyphPart> actionButtonGlyph(ActionButton button) {
    switch (button) {
    case ActionButton::Blank: return {};
    case ActionButton::Home: return home();
    case ActionButton::Help: return help();
    case ActionButton::Information: return information();
    case ActionButton::Forward: return forward();
    // Back and Beginning are Forward and End mirrored.
    case ActionButton::Back: return mirrored(forward());
    case ActionButton::End: return end();
    case ActionButton::Beginning: return mirrored(end());
    case ActionButton::Return: return returnArrow();
    case ActionButton::Document: return document();
    case ActionButton::Sound: return sound();
    case ActionButton::Movie: return movie();
    }
    // Reached for a value that none of the cases names; such a button gets no sign.
    return {};
}

std::vector<GlyphPart> soundClipGlyph() {
    std::vector<GlyphPart> parts = loudspeaker(Ink::Speaker);
    parts.push_back({Ink::Note, {{710, 250}, {990, 170}, {990, 260}, {710, 340}}});  // beam
    parts.push_back(box(Ink::Note, 710, 250, 750, 760));
    parts.push_back(box(Ink::Note, 950, 170, 990, 680));
    // The note heads are flat ellipses at the lower ends of the two stems.
    parts.push_back(ellipse(Ink::Note, 660, 760, 90, 65));
    parts.push_back(ellipse(Ink::Note, 900, 680, 90, 65));
    return parts;
}

}  // namespace fg::formats::ppt::render
