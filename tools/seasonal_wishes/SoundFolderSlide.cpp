/*
 * Builds the hidden slide that advertises the sound folder. The slide advances only on a click. It
 * carries three shapes: a white area covering the whole slide that links to slides::kSoundFolder,
 * a cyan button labelled with book.thanks that returns to the title slide, and a yellow advert
 * button. The advert button's six lines come from book.soundFolderAdvert, and a click on it opens
 * the web address formed by soundFolderAddress().
 */
#include "tools/seasonal_wishes/Inches.h"
#include "tools/seasonal_wishes/Pieces.h"
#include "tools/seasonal_wishes/Sections.h"

namespace fg::tools::seasonal_wishes {

namespace {

model::Shape returnButton(const WishBook& book) {
    return shadedButton(model::ActionButton::Return, place(0, 5.83, 10, 1.67), colour::kCyan,
                        {{line(book.thanks, style(kTahoma, 28, kBoldShadowed, colour::kRed))}},
                        buttonToSlide(slides::kTitle));
}

// "It is a should…" large and red, its translation red, an empty line, then
// the offer in black: what to buy, the folder's name, and why.
model::Shape advertButton(const WishBook& book) {
    const std::array<model::CharacterStyle, 6> styles{
        style(kTahoma, 47, kBoldShadowed, colour::kRed),   style(kTahoma, 32, kShadowed, colour::kRed),
        style(kTahoma, 19, kShadowed, colour::kRed),       style(kTahoma, 19, kShadowed, colour::kBlack),
        style(kTahoma, 36, kBoldShadowed, colour::kBlack), style(kTahoma, 14, kShadowed, colour::kBlack)};
    model::Text text;
    // Pairs each advert line with the style at the same index. parseWishBook reads
    // soundFolderAdvert through fixedLines<6>, so it always holds exactly six lines, one for each
    // style.
    for (std::size_t i = 0; i < styles.size(); ++i)
        text.paragraphs.push_back(line(book.soundFolderAdvert[i], styles[i]));
    return plainButton(model::ActionButton::Blank, place(1.96, 1.17, 6.08, 3.25), colour::kYellow, std::move(text),
                       model::ClickAction::web(book.soundFolderAddress(), true));
}

}  // namespace

model::Slide soundFolderSlide(const WishBook& book) {
    model::Slide advert = slide(Shown::Hidden, boxOut(), onClickOnly());
    advert.shapes = {clickArea(colour::kWhite, toSlide(slides::kSoundFolder), colour::kWhite), returnButton(book),
                     advertButton(book)};
    return advert;
}

}  // namespace fg::tools::seasonal_wishes
