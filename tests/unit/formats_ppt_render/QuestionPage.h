/*
 * Builds a one-slide Presentation whose shapes go in a fixed order: click area, number,
 * instruction, clip, then the four answers. The tests rely on that order when they read shapes[4 +
 * i]. The constants are shared so that tests can derive the expected device positions from the
 * same numbers.
 */
#pragma once
// A question page of the listening test, as its slide stands: a click area
// over the whole slide, the question number in a cyan box at the top left,
// the instruction beside it, the sound clip's icon at the top right and
// four light-grey answer buttons across the slide.

#include "formats/ppt/model/Presentation.h"

#include <array>

namespace fg::formats::ppt::samples {

inline constexpr model::Rgb kAnswerGrey{0xCE, 0xCE, 0xCE};
inline constexpr model::Rgb kNumberCyan{0x00, 0xFF, 0xFF};
// The answers stack with no gaps: each top is the previous one plus kAnswerHeight, starting at 672
// where the number box ends, and the last, 3408 + 912, ends at 4320.
inline constexpr std::array<std::int16_t, 4> kAnswerTops{672, 1584, 2496, 3408};
inline constexpr std::int16_t kAnswerHeight = 912;
inline constexpr model::Rect kNumberBox{0, 0, 864, 672};
// Same size as the number box, 864 by 672, but in the top-right corner; the instruction spans the
// 864 to 4896 gap between the two.
inline constexpr model::Rect kClipIcon{4896, 0, 5760, 672};

inline model::Presentation questionPresentation() {
    using namespace model;
    Presentation presentation;
    Slide slide;
    Shape area;
    area.kind = Shape::Kind::Rectangle;
    area.bounds = kFullSlide;
    // The tests expect no rectangle to be drawn for this fill, although the shape still carries a
    // click action.
    area.fill.kind = Fill::Kind::NoneButHitTested;
    area.action = ClickAction::first();
    slide.shapes.push_back(area);

    Shape number;
    number.kind = Shape::Kind::Rectangle;
    number.bounds = kNumberBox;
    number.fill = {Fill::Kind::Solid, kNumberCyan};
    number.line = {true, {0, 0, 0}};
    number.text = plainText(u"14", {.font = 1, .size = 40, .bold = true, .color = {}});
    slide.shapes.push_back(number);

    Shape instruction;
    instruction.kind = Shape::Kind::TextBox;
    instruction.bounds = {864, 96, 4896, 600};
    instruction.text = plainText(u"Слушайте русский и нажмите на правильный английский вариант",
                                 {.font = 0, .size = 20, .bold = true, .color = Rgb{0, 0, 0x99}});
    slide.shapes.push_back(instruction);

    Shape clip;
    clip.kind = Shape::Kind::MediaClip;
    clip.bounds = kClipIcon;
    slide.shapes.push_back(clip);

    // A vertical tab marks a line break inside a run; the rendering test splits each answer there
    // and expects two text lines.
    const char16_t* answers[] = {
        u"Have you ever been in Russia, I wonder?\vI hear it’s a pretty cold place to live in.",
        u"I wonder have you ever been to Russia?\vI hear it’s a pretty cold place to live in.",
        u"I wonder if you’ve ever been to Russia. I hear it’s\va pretty cold place to live in. What do you say?",
        u"I wonder if you’ve ever been to Russia. I heard it’s\va pretty cold place to live in. What do you say?",
    };
    for (std::size_t i = 0; i < kAnswerTops.size(); ++i) {
        Shape answer;
        answer.kind = Shape::Kind::ActionButton;
        answer.button = ActionButton::Blank;
        // The sum is computed as int, so it is cast back to the 16-bit coordinate type.
        answer.bounds = {0, kAnswerTops[i], kSlideWidth, static_cast<std::int16_t>(kAnswerTops[i] + kAnswerHeight)};
        answer.fill = {Fill::Kind::Solid, kAnswerGrey};
        answer.line = {true, {0, 0, 0}};
        answer.text = plainText(answers[i], {.font = 0, .size = 24, .color = {}}, Alignment::Left);
        answer.action = ClickAction::toSlide(100 + i, true);
        slide.shapes.push_back(answer);
    }
    presentation.slides.push_back(std::move(slide));
    return presentation;
}

}  // namespace fg::formats::ppt::samples
