/*
 * Builds the hidden introduction slide. The top button leads to the first wish's translation, and
 * the bottom button leads to the first photo slide. The greeting and the white click area between
 * them both lead to the title slide. Every text comes from the WishBook, so the layout stays the
 * same in any language.
 */
#include "tools/seasonal_wishes/Inches.h"
#include "tools/seasonal_wishes/Pieces.h"
#include "tools/seasonal_wishes/Sections.h"

namespace fg::tools::seasonal_wishes {

namespace {

// "Proceed   Продолжить:", the English word and the colon bold.
model::Shape proceedButton(const WishBook& book) {
    // Every run has the same face, size and colour; only the look changes, with the English word
    // and the colon bold.
    const auto runStyle = [](Look look) { return style(kTahoma, 54, look, colour::kWhite); };
    model::Text text{{line({{book.proceedButton[0], runStyle(kBoldShadowed)},
                            {book.proceedButton[1], runStyle(kShadowed)},
                            {book.proceedButton[2], runStyle(kBoldShadowed)}})}};
    // Made when the first photo slide was slide 4.
    return shadedButton(model::ActionButton::Blank, place(0, 5.08, 10, 2.42), colour::kBlue, std::move(text),
                        buttonToSlide(slides::kFirstPhoto, 4));
}

model::Shape translationButton(const WishBook& book) {
    model::Text text{{line(book.translationButton[0], style(kTahoma, 28, kBoldShadowed, colour::kWhite)),
                      line(book.translationButton[1], style(kTahoma, 23, kShadowed, colour::kWhite))}};
    // Spans the slide's full width at the top; the proceed button spans it at the bottom, from
    // 5.08 in.
    return shadedButton(model::ActionButton::Blank, place(0, 0, 10, 2.42), colour::kBlue, std::move(text),
                        buttonToSlide(slides::kFirstWish));
}

model::Shape greetingLine(const WishBook& book) {
    // Fills the band between the two buttons, from 2.5 to 5 in.
    return textBox(place(0, 2.5, 10, 2.5), {{line(book.greeting, style(kTimes, 72, kBoldShadowed, colour::kMagenta))}},
                   toSlide(slides::kTitle));
}

}  // namespace

model::Slide introductionSlide(const WishBook& book) {
    // Hidden, so the slide is reached only through links.
    model::Slide introduction = slide(Shown::Hidden, boxOut(), onClickOnly());
    introduction.shapes = {clickArea(colour::kWhite, toSlide(slides::kTitle)), proceedButton(book),
                           translationButton(book), greetingLine(book)};
    return introduction;
}

}  // namespace fg::tools::seasonal_wishes
