#include "BuiltSeasonalWishes.h"

#include "tools/seasonal_wishes/SeasonalWishes.h"

#include <gtest/gtest.h>
#include <cstdlib>

namespace fg::tools::seasonal_wishes {

std::string wishBookPath() {
    const char* source = std::getenv("FG_SOURCE_DIR");
    return std::string(source ? source : ".") + "/assets/greeting/seasonal_wishes/seasonal-wishes.json";
}

const WishBook& repositoryBook() {
    static const WishBook book = [] {
        auto loaded = loadWishBook(wishBookPath());
        if (!loaded.ok()) {
            ADD_FAILURE() << loaded.error().describe();
            return WishBook{};
        }
        return std::move(loaded).value();
    }();
    return book;
}

const Assets& standInAssets() {
    static const Assets assets = [] {
        Assets made;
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
    static const model::Presentation document = [] {
        auto built = buildSeasonalWishes(repositoryBook(), standInAssets());
        if (!built.ok()) {
            ADD_FAILURE() << built.error().describe();
            return model::Presentation{};
        }
        return std::move(built).value();
    }();
    return document;
}

std::u16string shapeText(const model::Shape& shape) {
    std::u16string text;
    for (const model::Paragraph& paragraph : shape.text.paragraphs) {
        if (!text.empty()) text += u'\r';
        for (const model::TextRun& run : paragraph.runs) text += run.text;
    }
    return text;
}

}  // namespace fg::tools::seasonal_wishes
