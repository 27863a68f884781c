#pragma once
// The seasonal wishes' texts, read from the readable file at build time:
// the twelve wishes with their Russian translations, narration numbers and
// slide times, and every other text the slides show, with the names of the
// web pages and of the sound folder's files.

#include "formats/core/Result.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace fg::tools::seasonal_wishes {

struct Wish {
    // The English text in one part, or a condition ("If ...") and its
    // conclusion ("You are ..."), which the photo slides show one after the
    // other.
    std::vector<std::u16string> english;
    std::u16string russian;
    // The number of its narration in the sound folder (1 to 12).
    int narration = 0;
    unsigned wishSeconds = 0;
    unsigned photoSeconds = 0;

    // The parts joined into the one paragraph of the wish slide.
    std::u16string englishParagraph() const;
    bool twoParts() const { return english.size() == 2; }
};

struct WishBook {
    std::u16string product;      // "“Quendrel” the Brisk!"
    std::u16string programName;  // "Frostgleam"
    std::array<std::u16string, 2> shortName;
    std::u16string author;
    std::u16string coAuthor;
    std::u16string site;             // the maker's web site, root page
    std::u16string soundFolderPage;  // the sound folder's page on the site
    std::u16string soundFolder;      // where the linked clips lie
    std::u16string songName;
    std::u16string applauseName;

    std::u16string menuWishLine;
    std::array<std::u16string, 7> soundFolderButton;  // "How" ... two Russian lines
    std::array<std::u16string, 2> translationButton;
    std::array<std::u16string, 3> proceedButton;  // word, translation, colon
    std::u16string greeting;
    std::u16string creditLine;
    std::u16string creditOffer;
    std::array<std::u16string, 2> photoTranslation;
    std::u16string advertRecommendation;
    std::u16string advertByline;
    std::u16string thanks;
    std::array<std::u16string, 6> soundFolderAdvert;

    std::array<Wish, 12> wishes;

    // The web address of the sound folder's page.
    std::u16string soundFolderAddress() const { return site + soundFolderPage; }
    // "C:\...\Frost Gleam (n).mp3"; number 1 joins the two words by a hyphen.
    std::u16string narrationPath(int number) const;
    // "C:\...\Gleam ad.mp3".
    std::u16string advertNarrationPath() const;
};

// Reads and checks the file: every text present, the product name holding
// its coloured words in order (ProductName.h), twelve wishes whose
// narrations number 1 to 12 once each, times above zero, and two parts for
// each wish that stands in two shapes over its photo (wishes 2 to 11).
formats::Result<WishBook> parseWishBook(std::span<const std::byte> json);
formats::Result<WishBook> loadWishBook(const std::string& path);

}  // namespace fg::tools::seasonal_wishes
