/*
 * Builds the small parts that the sections assemble into slides: transitions, advance timing,
 * slide records, character styles, centred paragraphs, links, boxes, buttons, pictures and clip
 * icons. Each helper returns a fresh model value. Both button kinds go through one private
 * builder, which adds the black outline and the highlight. Pictures and clip icons refer to
 * picture-store slots and hold no image data.
 */
#include "tools/seasonal_wishes/Pieces.h"

#include "tools/seasonal_wishes/Entrances.h"
#include "tools/seasonal_wishes/PictureStore.h"
#include "tools/seasonal_wishes/ProductName.h"

namespace fg::tools::seasonal_wishes {

model::Transition boxOut() { return {model::Transition::Effect::BoxOut, model::Transition::Speed::Slow, {}, false}; }

model::Transition random(model::Transition::Speed speed) {
    return {model::Transition::Effect::Random, speed, {}, false};
}

// Seconds become milliseconds with automatic advance switched on, so after(5) gives {true, 5000}.
model::Advance after(unsigned seconds) { return {true, seconds * 1000u}; }

model::Advance onClickOnly() { return {false, 0}; }

model::Slide slide(Shown shown, model::Transition transition, model::Advance advance) {
    model::Slide result;
    // Shown is bool-backed, and only Shown::Hidden sets the flag.
    result.hidden = shown == Shown::Hidden;
    result.transition = transition;
    result.advance = advance;
    return result;
}

model::CharacterStyle style(std::uint16_t font, std::uint16_t size, Look look, std::optional<model::Rgb> colour) {
    model::CharacterStyle result;
    result.font = font;
    result.size = size;
    result.bold = look.bold;
    result.italic = look.italic;
    result.underline = look.underline;
    result.shadow = look.shadow;
    result.color = colour;
    return result;
}

model::Paragraph line(std::u16string text, const model::CharacterStyle& style) {
    // Wraps the text in a single run with the given style, centred.
    return {{model::TextRun{std::move(text), style}}, model::Alignment::Center};
}

model::Paragraph line(std::vector<model::TextRun> runs) { return {std::move(runs), model::Alignment::Center}; }

model::Text productName(const WishBook& book, std::uint16_t size) {
    // productRuns replaces the colour of this base only on the coloured words, so the rest of the
    // name stays black.
    const model::CharacterStyle base =
        style(kTahoma, size, {.bold = true, .underline = true, .shadow = true}, colour::kBlack);
    return {{line(productRuns(book.product, base))}};
}

// Slide numbers count from 1 but the action takes a zero-based index, so toSlide(slides::kMenu)
// targets index 1.
model::ClickAction toSlide(slides::Number target) { return model::ClickAction::toSlide(target - 1); }

model::ClickAction buttonToSlide(slides::Number target, std::optional<slides::Number> statedNumber) {
    model::ClickAction action = toSlide(target);
    // Buttons record only the title form of the location, plus the stated number when one is
    // given.
    action.locationForm = model::ClickAction::LocationForm::TitleOnly;
    action.statedNumber = statedNumber;
    return action;
}

model::Shape filledBox(model::Rect bounds, model::Rgb fill, std::optional<model::Rgb> line, model::Text text,
                       std::optional<model::ClickAction> action) {
    model::Shape shape;
    shape.kind = model::Shape::Kind::Rectangle;
    shape.bounds = bounds;
    shape.fill = {model::Fill::Kind::Solid, fill};
    // Without a line colour, the shape keeps the model's default line.
    if (line) shape.line = {true, *line};
    shape.text = std::move(text);
    shape.action = std::move(action);
    return shape;
}

model::Shape productStrip(const WishBook& book, model::Rect bounds, std::uint16_t size) {
    return filledBox(bounds, colour::kYellow, std::nullopt, productName(book, size), toSlide(slides::kTitle));
}

model::Shape clickArea(model::Rgb fill, model::ClickAction action, std::optional<model::Rgb> line) {
    // Full-slide bounds and empty text, so the area only catches clicks and shows its fill.
    return filledBox(model::kFullSlide, fill, line, {}, std::move(action));
}

namespace {

model::Shape actionButton(model::ActionButton type, model::Rect bounds, model::Fill fill, model::Text text,
                          model::ClickAction action) {
    model::Shape shape;
    shape.kind = model::Shape::Kind::ActionButton;
    shape.button = type;
    shape.bounds = bounds;
    shape.fill = fill;
    shape.line = {true, colour::kBlack};
    shape.text = std::move(text);
    // Set here so that both shadedButton and plainButton highlight while pressed.
    action.highlight = true;
    shape.action = std::move(action);
    return shape;
}

}  // namespace

model::Shape shadedButton(model::ActionButton type, model::Rect bounds, model::Rgb colour, model::Text text,
                          model::ClickAction action) {
    // The gradient starts from `colour`; plainButton passes a solid fill of the same colour
    // instead.
    return actionButton(type, bounds, {model::Fill::Kind::Gradient, colour}, std::move(text), std::move(action));
}

model::Shape plainButton(model::ActionButton type, model::Rect bounds, model::Rgb colour, model::Text text,
                         model::ClickAction action) {
    return actionButton(type, bounds, {model::Fill::Kind::Solid, colour}, std::move(text), std::move(action));
}

model::Shape picture(std::size_t slot, model::Rect bounds) {
    model::Shape shape;
    shape.kind = model::Shape::Kind::Picture;
    shape.bounds = bounds;
    // An index into Presentation::pictures as pictureStore lays it out, for example photoSlot(n)
    // or decorationSlot(d).
    shape.picture = slot;
    return shape;
}

model::Shape clipIcon(std::size_t clip, model::Rect bounds, std::uint16_t order) {
    model::Shape shape;
    shape.kind = model::Shape::Kind::MediaClip;
    shape.bounds = bounds;
    // Every clip icon shows the one sound-icon slot; the entrance starts the clip as step `order`,
    // and a click plays it again.
    shape.picture = kSoundIconSlot;
    shape.clip = clip;
    shape.entrance = startsClip(order);
    shape.action = model::ClickAction::playMedia();
    return shape;
}

}  // namespace fg::tools::seasonal_wishes
