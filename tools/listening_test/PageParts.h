#pragma once
// The pieces every page of the listening test is made of: texts in the two
// fonts, click areas, action buttons, number boxes, and the slide's own
// advance. Sizes are master units (576 to the inch).

#include "formats/ppt/model/Slide.h"
#include "tools/listening_test/SlideOrder.h"

#include <optional>
#include <string>
#include <vector>

namespace fg::tools::listening_test {

namespace model = formats::ppt::model;

// Indices into the presentation's fonts.
inline constexpr std::uint16_t kTimes = 0;
inline constexpr std::uint16_t kTahoma = 1;

namespace colour {
inline constexpr model::Rgb kWhite{255, 255, 255};
inline constexpr model::Rgb kBlack{0, 0, 0};
inline constexpr model::Rgb kYellow{255, 255, 0};
inline constexpr model::Rgb kLavender{204, 153, 255};
inline constexpr model::Rgb kCyan{0, 255, 255};
inline constexpr model::Rgb kRed{255, 0, 0};
inline constexpr model::Rgb kBlue{0, 102, 255};
inline constexpr model::Rgb kGreen{0, 153, 0};
inline constexpr model::Rgb kGrey{0xCE, 0xCE, 0xCE};
inline constexpr model::Rgb kNavy{0, 0, 128};
}  // namespace colour

// 1.5 x 1.17 in: the number box (top left) and the clip icon (top right).
inline constexpr model::Rect kNumberBox{0, 0, 864, 672};
inline constexpr model::Rect kClipCorner{model::kSlideWidth - 864, 0, model::kSlideWidth, 672};
// 1/3 x 1/3 in, top left: the icon of a song.
inline constexpr model::Rect kSongCorner{0, 0, 192, 192};

constexpr model::Rect box(int left, int top, int width, int height) {
    return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top), static_cast<std::int16_t>(left + width),
            static_cast<std::int16_t>(top + height)};
}

// A link to the slide at `position`, by its identifier.
model::ClickAction goTo(order::Position position);

model::CharacterStyle style(std::uint16_t font, std::uint16_t size, bool bold = false,
                            std::optional<model::Rgb> colour = std::nullopt);
// One paragraph a line; a '\n' inside a line breaks it without a new paragraph.
model::Text paragraphs(const std::vector<std::u16string>& lines, const model::CharacterStyle& style,
                       model::Alignment alignment = model::Alignment::Center);

// A text box; on a page with a click area it carries the area's action.
using model::textBox;
// A filled box with text of its own; it takes no click (the number boxes,
// the coloured headings and code boxes).
model::Shape filledBox(model::Rect bounds, model::Rgb fill, model::Text text = {});
// A whole-slide area lowest in the drawing: unfilled but hit-tested, or
// filled and then the page's background too.
model::Shape clickArea(model::ClickAction action, std::optional<model::Rgb> fill = std::nullopt);
// A standard action button, filled, lined, highlighted while pressed.
model::Shape button(model::ActionButton type, model::Rect bounds, model::Rgb fill, model::Text text,
                    model::ClickAction action);
// A plain rectangle that acts on a click: the answer buttons and the bands.
model::Shape clickBox(model::Rect bounds, model::Rgb fill, model::Text text, model::ClickAction action);

model::Shape numberBox(int number, model::Rgb fill, model::Rect bounds = kNumberBox);

// A slide that moves on by itself after `seconds`.
model::Advance after(unsigned seconds);
// A slide that waits for a click or a key, keeping a time that has no effect.
model::Advance manual(unsigned storedSeconds = 0);

model::Slide page(bool hidden, model::Advance advance);

}  // namespace fg::tools::listening_test
