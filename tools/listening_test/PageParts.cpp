/*
 * Builds each page part field by field, with fixed defaults: a solid fill and a black line on
 * boxes and buttons, and a highlight on buttons. Order positions count from 1, while slide links
 * count from 0, and goTo bridges the two.
 */
#include "tools/listening_test/PageParts.h"

#include <algorithm>

namespace fg::tools::listening_test {

// Position 1 becomes toSlide(0).
model::ClickAction goTo(order::Position position) { return model::ClickAction::toSlide(position - 1); }

model::CharacterStyle style(std::uint16_t font, std::uint16_t size, bool bold, std::optional<model::Rgb> colour) {
    model::CharacterStyle result;
    result.font = font;
    result.size = size;
    result.bold = bold;
    result.color = colour;
    return result;
}

// Each line is taken by value, so the '\n' to '\v' swap leaves the caller's vector unchanged.
model::Text paragraphs(const std::vector<std::u16string>& lines, const model::CharacterStyle& style,
                       model::Alignment alignment) {
    model::Text text;
    for (std::u16string line : lines) {
        std::replace(line.begin(), line.end(), u'\n', u'\v');
        // Each paragraph holds one run with the shared style and alignment. An empty list gives
        // text with no paragraphs.
        text.paragraphs.push_back({{model::TextRun{std::move(line), style}}, alignment});
    }
    return text;
}

model::Shape filledBox(model::Rect bounds, model::Rgb fill, model::Text text) {
    model::Shape shape;
    shape.kind = model::Shape::Kind::Rectangle;
    shape.bounds = bounds;
    shape.fill = {model::Fill::Kind::Solid, fill};
    shape.line = {true, colour::kBlack};
    shape.text = std::move(text);
    return shape;
}

model::Shape clickArea(model::ClickAction action, std::optional<model::Rgb> fill) {
    model::Shape shape;
    shape.kind = model::Shape::Kind::Rectangle;
    shape.bounds = model::kFullSlide;
    // Without a fill the area is invisible but still takes clicks; with a fill it also paints the
    // slide.
    shape.fill = fill ? model::Fill{model::Fill::Kind::Solid, *fill} : model::Fill{model::Fill::Kind::NoneButHitTested, {}};
    shape.action = std::move(action);
    return shape;
}

model::Shape button(model::ActionButton type, model::Rect bounds, model::Rgb fill, model::Text text,
                    model::ClickAction action) {
    model::Shape shape;
    shape.kind = model::Shape::Kind::ActionButton;
    shape.button = type;
    shape.bounds = bounds;
    shape.fill = {model::Fill::Kind::Solid, fill};
    shape.line = {true, colour::kBlack};
    shape.text = std::move(text);
    // The highlight is set here whatever the caller's action held.
    action.highlight = true;
    shape.action = std::move(action);
    return shape;
}

model::Shape clickBox(model::Rect bounds, model::Rgb fill, model::Text text, model::ClickAction action) {
    model::Shape shape = filledBox(bounds, fill, std::move(text));
    shape.action = std::move(action);
    return shape;
}

model::Shape numberBox(int number, model::Rgb fill, model::Rect bounds) {
    const std::string digits = std::to_string(number);
    // The digits are ASCII, so widening each char to char16_t is exact: 12 becomes "12" in
    // 40-point bold Times.
    return filledBox(bounds, fill, paragraphs({std::u16string(digits.begin(), digits.end())}, style(kTimes, 40, true)));
}

// Seconds become milliseconds: after(2) is {true, 2000}. Above about 4.29 million seconds the
// product wraps.
model::Advance after(unsigned seconds) { return {true, seconds * 1000u}; }

// The first field is false, so the stored time is kept but does not move the slide on.
model::Advance manual(unsigned storedSeconds) { return {false, storedSeconds * 1000u}; }

model::Slide page(bool hidden, model::Advance advance) {
    model::Slide slide;
    slide.hidden = hidden;
    slide.advance = advance;
    return slide;
}

}  // namespace fg::tools::listening_test
