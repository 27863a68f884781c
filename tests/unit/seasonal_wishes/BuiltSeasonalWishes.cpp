#include "BuiltSeasonalWishes.h"

#include "tests/support/SourceTree.h"
#include "tools/seasonal_wishes/SeasonalWishes.h"

namespace fg::tools::seasonal_wishes {

std::string wishBookPath() { return testing::sourcePath("assets/greeting/seasonal_wishes/seasonal-wishes.json"); }

const WishBook& repositoryBook() {
    static const WishBook book = testing::loadedOrFailure(loadWishBook(wishBookPath()));
    return book;
}

const Assets& standInAssets() {
    static const Assets assets = [] {
        Assets made;
        // The loop bounds come from the arrays' own sizes, so every photo and decoration slot gets
        // its own byte.
        for (std::size_t i = 0; i < made.photos.size(); ++i) made.photos[i] = {static_cast<std::byte>(0x10 + i)};
        for (std::size_t i = 0; i < made.decorations.size(); ++i)
            made.decorations[i] = {static_cast<std::byte>(0x40 + i)};
        made.soundIcon = {std::byte{0x60}};
        made.song = {std::byte{0x70}, std::byte{0x70}};
        made.applause = {std::byte{0x71}, std::byte{0x71}};
        return made;
    }();
    return assets;
}

const model::Presentation& builtSeasonalWishes() {
    static const model::Presentation document =
        testing::loadedOrFailure(buildSeasonalWishes(repositoryBook(), standInAssets()));
    return document;
}

}  // namespace fg::tools::seasonal_wishes
