/*
 * Builds the menu slide and objectSlide, a copy of it with nothing clickable. The menu has the
 * product strip, the program button leading to the introduction, the wish line and a small
 * sound-folder button, all over a white click area that leads to the title slide. objectSlide
 * reuses the same shape builders, drops the click area and the sound-folder button, and clears
 * every action.
 */
#include "tools/seasonal_wishes/Inches.h"
#include "tools/seasonal_wishes/Pieces.h"
#include "tools/seasonal_wishes/Sections.h"

namespace fg::tools::seasonal_wishes {

namespace {

// " Frostgleam:" with the first word of the short name and the colon red.
model::Shape programButton(const WishBook& book) {
    // Only the colour varies; every run is 44 pt, bold and shadowed.
    const auto runStyle = [](model::Rgb colour) { return style(kTahoma, 44, kBoldShadowed, colour); };
    const std::u16string& name = book.programName;
    // The red part is the program name's first shortName[0].size() characters: a 5-character short
    // word colours the first 5, and the rest is white. The min keeps substr within the name when
    // the short word is longer.
    const std::size_t split = std::min(book.shortName[0].size(), name.size());
    model::Text text{{line({{u" ", runStyle(colour::kWhite)},
                            {name.substr(0, split), runStyle(colour::kRed)},
                            {name.substr(split), runStyle(colour::kWhite)},
                            {u":", runStyle(colour::kRed)}})}};
    return shadedButton(model::ActionButton::Forward, place(1.33, 5.83, 8.67, 1.67), colour::kBlue, std::move(text),
                        buttonToSlide(slides::kIntroduction));
}

model::Shape wishLine(const WishBook& book) {
    return textBox(place(0, 1.67, 10, 3.1), {{line(book.menuWishLine, style(kTimes, 60, kBold))}},
                   toSlide(slides::kTitle));
}

// "How" large, the English lines small and bold, the Russian ones smaller;
// every line red.
model::Shape soundFolderButton(const WishBook& book) {
    model::Text text;
    for (std::size_t i = 0; i < book.soundFolderButton.size(); ++i) {
        const bool russian = i > 4;
        // Entry 0 is 25 pt, entries 1 to 4 are 13 pt bold, and entries from 5 onward are the
        // Russian lines, 9 pt and plain.
        const std::uint16_t size = i == 0 ? 25 : russian ? 9 : 13;
        text.paragraphs.push_back(
            line(book.soundFolderButton[i], style(kTahoma, size, russian ? kPlain : kBold, colour::kRed)));
    }
    // The menu's sound-folder link was made when the advert was slide 28.
    return plainButton(model::ActionButton::Blank, place(0, 5.83, 1.33, 1.67), colour::kCyan, std::move(text),
                       buttonToSlide(slides::kSoundFolder, 28));
}

}  // namespace

model::Slide menuSlide(const WishBook& book) {
    model::Slide menu = slide(Shown::InSequence, boxOut(), onClickOnly());
    // The strip's 54 here and the 12 on the photo slides are passed straight to productStrip.
    menu.shapes = {clickArea(colour::kWhite, toSlide(slides::kTitle)), productStrip(book, place(0, 0, 10, 1), 54),
                   programButton(book), wishLine(book), soundFolderButton(book)};
    return menu;
}

model::Slide objectSlide(const WishBook& book) {
    model::Slide copy = slide(Shown::InSequence, boxOut(), onClickOnly());
    copy.shapes = {productStrip(book, place(0, 0, 10, 1), 54), programButton(book), wishLine(book)};
    // Clearing each action leaves the copy with no link, including those set by the shared
    // builders.
    for (model::Shape& shape : copy.shapes) shape.action.reset();
    return copy;
}

}  // namespace fg::tools::seasonal_wishes
