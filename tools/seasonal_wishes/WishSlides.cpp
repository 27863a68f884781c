#include "formats/ppt/render/TextLayout.h"
#include "tools/seasonal_wishes/Inches.h"
#include "tools/seasonal_wishes/Pieces.h"
#include "tools/seasonal_wishes/Sections.h"

#include <algorithm>

namespace fg::tools::seasonal_wishes {

namespace {

namespace render = formats::ppt::render;

// The wish text stands between the product-name strip and the buttons: its
// top between 1.42 and 2.63 in, its bottom between 4.75 and 5.65 in,
// centred on the space between as far as those allow.
constexpr double kHighestTop = 1.42, kLowestTop = 2.63;
constexpr double kHighestBottom = 4.75, kLowestBottom = 5.65;
constexpr std::uint16_t kLargestEnglish = 39, kSmallestEnglish = 28;
constexpr std::uint16_t kLargestRussian = 38, kSmallestRussian = 23;

model::Text wishText(const Wish& wish, std::uint16_t englishSize, std::uint16_t russianSize) {
    return {{line(wish.englishParagraph(), style(kTahoma, englishSize, kBoldShadowed, colour::kBlack)),
             line(wish.russian, style(kTahoma, russianSize, kPlain, colour::kBlack))}};
}

// The estimated height of the text in the 10 in wide box, in inches. The
// lines are laid out 8 in wide: where a wider face stands in for Tahoma (a
// reader without it), the text still fits.
double textHeight(const model::Text& text) {
    const model::Rect wide = place(0, 0, 8, 7.5);
    int units = 2 * render::kTextInsetY;
    for (const model::Paragraph& paragraph : text.paragraphs) {
        const std::size_t lines = render::layOutText({{paragraph}}, wide, render::VerticalAnchor::Top).size();
        units += static_cast<int>(lines) * paragraph.runs.front().style.size * render::kMasterUnitsPerPoint * 6 / 5;
    }
    return static_cast<double>(units) / model::kMasterUnitsPerInch;
}

// The largest sizes, both lowered together, at which the wish fits the
// tallest box; the box then as tall as the text needs.
model::Shape wishBox(const Wish& wish) {
    std::uint16_t english = kLargestEnglish, russian = kLargestRussian;
    while (textHeight(wishText(wish, english, russian)) > kLowestBottom - kHighestTop &&
           (english > kSmallestEnglish || russian > kSmallestRussian)) {
        english = std::max<std::uint16_t>(kSmallestEnglish, static_cast<std::uint16_t>(english - 1));
        russian = std::max<std::uint16_t>(kSmallestRussian, static_cast<std::uint16_t>(russian - 1));
    }
    model::Text text = wishText(wish, english, russian);
    const double height = textHeight(text);
    const double middle = (kHighestTop + kLowestBottom) / 2;
    const double top = std::clamp(middle - height / 2, kHighestTop, kLowestTop);
    const double bottom = std::clamp(top + height, kHighestBottom, kLowestBottom);
    // No action: a click on the wish advances the show.
    return textBox(place(0, top, 10, bottom - top), std::move(text));
}

model::Shape creditButton(const WishBook& book) {
    model::Text text{{line(book.creditLine, style(kTahoma, 19, kPlain, colour::kBlue)),
                      line(book.creditOffer, style(kTahoma, 17, kPlain, colour::kBlack))}};
    return plainButton(model::ActionButton::Blank, place(1.42, 6.33, 7.17, 1.17), colour::kYellow, std::move(text),
                       model::ClickAction::web(book.site, true));
}

model::Shape narrationIcon(const WishBook& book, const Wish& wish, Clips& clips) {
    clips.push_back({book.narrationPath(wish.narration), false});
    model::Shape icon = clipIcon(clips.size() - 1, place(8.58, 5.75, 1.42, 0.58), 1);
    icon.fill = {model::Fill::Kind::Solid, colour::kCyan};
    icon.line = {true, colour::kBlack};
    return icon;
}

model::Slide wishSlide(const WishBook& book, slides::Number number, const Wish& wish, Clips& clips) {
    model::Slide page = slide(Shown::Hidden, boxOut(), after(wish.wishSeconds));
    page.shapes = {
        productStrip(book, place(0, 0, 10, 1), 54),
        wishBox(wish),
        shadedButton(model::ActionButton::Back, place(0, 5.75, 1.42, 0.58), colour::kCyan, {},
                     buttonToSlide(number - 1)),
        narrationIcon(book, wish, clips),
        shadedButton(model::ActionButton::Home, place(0, 6.33, 1.42, 1.17), colour::kRed, {},
                     model::ClickAction::first()),
        creditButton(book),
        shadedButton(model::ActionButton::Forward, place(8.58, 6.33, 1.42, 1.17), colour::kBlue, {},
                     model::ClickAction::next()),
    };
    return page;
}

}  // namespace

std::vector<model::Slide> wishSlides(const WishBook& book, Clips& clips) {
    std::vector<model::Slide> series;
    for (std::size_t i = 0; i < book.wishes.size(); ++i)
        series.push_back(wishSlide(book, slides::kFirstWish + i, book.wishes[i], clips));
    return series;
}

}  // namespace fg::tools::seasonal_wishes
