#pragma once
// What the slides of the seasonal wishes are made of: texts in the three
// fonts, click areas, text boxes, the shaded navigation buttons and the
// plain ones, pictures, and links to slides by their numbers.

#include "formats/ppt/model/Slide.h"
#include "tools/seasonal_wishes/SlideNumbers.h"
#include "tools/seasonal_wishes/WishBook.h"

#include <optional>
#include <string>
#include <vector>

namespace fg::tools::seasonal_wishes {

namespace model = formats::ppt::model;

// Indices into the presentation's fonts: Times New Roman is the default
// text font, Tahoma the font of most texts, Comic Sans MS the texts over the
// photos.
inline constexpr std::uint16_t kTimes = 0;
inline constexpr std::uint16_t kTahoma = 1;
inline constexpr std::uint16_t kComicSans = 2;

namespace colour {
inline constexpr model::Rgb kWhite{0xFF, 0xFF, 0xFF};
inline constexpr model::Rgb kBlack{0x00, 0x00, 0x00};
inline constexpr model::Rgb kRed{0xFF, 0x00, 0x00};
inline constexpr model::Rgb kBlue{0x00, 0x00, 0xFF};
inline constexpr model::Rgb kCyan{0x00, 0xFF, 0xFF};
inline constexpr model::Rgb kYellow{0xFF, 0xFF, 0x00};
inline constexpr model::Rgb kMagenta{0xFF, 0x00, 0xFF};
inline constexpr model::Rgb kGreen{0x00, 0xFF, 0x00};
inline constexpr model::Rgb kLightBlue{0x99, 0xCC, 0xFF};
// The colour scheme's last accent colour.
inline constexpr model::Rgb kAccentGrey{0xB2, 0xB2, 0xB2};
}  // namespace colour

struct Look {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool shadow = false;
};
inline constexpr Look kPlain{};
inline constexpr Look kBold{.bold = true};
inline constexpr Look kShadowed{.shadow = true};
inline constexpr Look kBoldShadowed{.bold = true, .shadow = true};

// A slide shown in the normal sequence, or one that only links reach.
enum class Shown : bool { Hidden, InSequence };
// The transitions: box out on the frame slides, random on the photo slides.
model::Transition boxOut();
model::Transition random(model::Transition::Speed speed = model::Transition::Speed::Slow);
// Moves on by itself after `seconds`, or on a click that no shape takes.
model::Advance after(unsigned seconds);
// Moves on only on a click that no shape takes.
model::Advance onClickOnly();
model::Slide slide(Shown shown, model::Transition transition, model::Advance advance);

model::CharacterStyle style(std::uint16_t font, std::uint16_t size, Look look = kPlain,
                            std::optional<model::Rgb> colour = std::nullopt);

// A centred paragraph of one run, or of several.
model::Paragraph line(std::u16string text, const model::CharacterStyle& style);
model::Paragraph line(std::vector<model::TextRun> runs);

// The product name, centred, Tahoma bold, underlined and shadowed, its
// coloured words as ProductName.h gives them, the rest black.
model::Text productName(const WishBook& book, std::uint16_t size);

// The yellow strip without outline that shows the product name at `size`
// and leads to the title slide.
model::Shape productStrip(const WishBook& book, model::Rect bounds, std::uint16_t size);

// A link to a slide by its identifier. Links made on buttons keep only the
// title part of the location in their record ("Слайд N", which may name the
// number the target had when the link was made); those of click areas and
// text boxes keep the full form.
model::ClickAction toSlide(slides::Number target);
model::ClickAction buttonToSlide(slides::Number target, std::optional<slides::Number> statedNumber = std::nullopt);

// A text box without fill or line; with an action it takes the clicks on
// its text like a click area does.
using model::textBox;
// A filled rectangle, lined or not, with text.
model::Shape filledBox(model::Rect bounds, model::Rgb fill, std::optional<model::Rgb> line, model::Text text,
                       std::optional<model::ClickAction> action = std::nullopt);
// A filled rectangle over the whole slide, lowest in the drawing, that takes
// every click no shape above it takes; its fill is the page's background.
model::Shape clickArea(model::Rgb fill, model::ClickAction action, std::optional<model::Rgb> line = std::nullopt);
// The navigation buttons: shaded from `colour` to the same colour darkened,
// black outline, highlighted while pressed.
model::Shape shadedButton(model::ActionButton type, model::Rect bounds, model::Rgb colour, model::Text text,
                          model::ClickAction action);
// The yellow buttons and the menu's cyan one: filled plain.
model::Shape plainButton(model::ActionButton type, model::Rect bounds, model::Rgb colour, model::Text text,
                         model::ClickAction action);
model::Shape picture(std::size_t slot, model::Rect bounds);
// The sound icon of the linked clip `clip`: the clip starts by itself as
// step `order` of its slide, and again when the icon is clicked.
model::Shape clipIcon(std::size_t clip, model::Rect bounds, std::uint16_t order);

}  // namespace fg::tools::seasonal_wishes
