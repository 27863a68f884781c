// The show's paths through the seasonal wishes, played on the model.

#include "BuiltSeasonalWishes.h"
#include "ShowWalker.h"

#include <gtest/gtest.h>

#include <numeric>

namespace fg::tools::seasonal_wishes {
namespace {

using Button = model::ActionButton;

constexpr int kInch = model::kMasterUnitsPerInch;

ShowWalker walker() { return ShowWalker(builtSeasonalWishes()); }

TEST(SeasonalWishesShow, AClickBesideTheMenuButtonsShowsTheTitleAndTheMenuASecondLater) {
    const ShowWalker show = walker();
    // Beside the buttons, on the product-name strip and on the wish line.
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{5 * kInch, 5 * kInch}, {kInch / 2, kInch / 2}, {5 * kInch, 3 * kInch}}) {
        EXPECT_EQ(show.click(2, x, y), 1u) << x << ", " << y;
    }
    const ShowWalker::Run title = show.leftAlone(1);
    EXPECT_EQ(title.slides, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(title.seconds, 1u);
}

TEST(SeasonalWishesShow, TheMenuButtonsLeadToTheIntroductionAndTheSoundFolderAdvert) {
    const ShowWalker show = walker();
    EXPECT_EQ(show.press(2, Button::Forward), 3u);
    // Its link keeps the title "Слайд 28", yet names slide 30 by identifier.
    EXPECT_EQ(show.press(2, Button::Blank), 30u);
    // Translation, then the proceed button whose link keeps "Слайд 4".
    EXPECT_EQ(show.click(3, 5 * kInch, kInch), 4u);
    EXPECT_EQ(show.click(3, 5 * kInch, 6 * kInch), 16u);
    // The greeting line and the space beside it lead to the title.
    EXPECT_EQ(show.click(3, 5 * kInch, static_cast<int>(3.5 * kInch)), 1u);
}

TEST(SeasonalWishesShow, LeftAloneFromTheFirstWishItRunsIntoThePhotoShowAndStopsOnTheAdvert) {
    const ShowWalker::Run run = walker().leftAlone(4);
    std::vector<std::size_t> expected(25);
    std::iota(expected.begin(), expected.end(), 4);
    EXPECT_EQ(run.slides, expected);
    EXPECT_EQ(run.seconds, 238u + 184u);
    // The song starts with the first photo slide.
    EXPECT_EQ(builtSeasonalWishes().slides.at(15).transition.sound, std::optional<std::size_t>{0});
}

TEST(SeasonalWishesShow, WishSlideButtonsGoBackHomeAndOn) {
    const ShowWalker show = walker();
    EXPECT_EQ(show.press(4, Button::Back), 3u);
    for (std::size_t number = 4; number <= 15; ++number) {
        EXPECT_EQ(show.press(number, Button::Back), number - 1);
        EXPECT_EQ(show.press(number, Button::Home), 1u);
        EXPECT_EQ(show.press(number, Button::Forward), number + 1);
        // The credit button opens the web site; the show stays.
        EXPECT_EQ(show.press(number, Button::Blank), number);
        // A click on the wish moves on; one on the strip goes to the title.
        EXPECT_EQ(show.click(number, 5 * kInch, static_cast<int>(3.5 * kInch)), number + 1);
        EXPECT_EQ(show.click(number, 5 * kInch, kInch / 2), 1u);
    }
}

TEST(SeasonalWishesShow, EveryPhotoSlideTranslatesToTheFirstWishAndGoesHome) {
    const ShowWalker show = walker();
    for (std::size_t number = 16; number <= 28; ++number) {
        EXPECT_EQ(show.press(number, Button::Blank), 4u) << number;
        EXPECT_EQ(show.press(number, Button::Home), 1u) << number;
    }
    // Every home button of the document shows the first slide.
    int homeButtons = 0;
    for (std::size_t number = 1; number <= 30; ++number)
        for (const model::Shape& shape : show.slide(number).shapes)
            if (shape.kind == model::Shape::Kind::ActionButton && shape.button == Button::Home) {
                ++homeButtons;
                EXPECT_EQ(show.press(number, Button::Home), 1u) << number;
            }
    EXPECT_EQ(homeButtons, 12 + 13 + 1);
}

TEST(SeasonalWishesShow, TheSmallStripsOfThePhotoSlidesLeadHome) {
    const ShowWalker show = walker();
    for (std::size_t number : {20u, 22u, 24u}) {
        EXPECT_EQ(show.click(number, static_cast<int>(9.5 * kInch), static_cast<int>(7.35 * kInch)), 1u) << number;
    }
    // Elsewhere a click on the photo moves on; on the advert slide to the end slide.
    EXPECT_EQ(show.click(21, 5 * kInch, static_cast<int>(3.7 * kInch)), 22u);
    EXPECT_EQ(show.click(28, 5 * kInch, 2 * kInch), 29u);
}

TEST(SeasonalWishesShow, EveryClickOnTheEndSlideButItsHomeButtonKeepsIt) {
    const ShowWalker show = walker();
    for (int x = 0; x < model::kSlideWidth; x += 96)
        for (int y = 0; y < model::kSlideHeight; y += 96) {
            const model::Rect home = show.slide(29).shapes.back().bounds;
            EXPECT_EQ(show.click(29, x, y), home.contains(x, y) ? 1u : 29u) << x << ", " << y;
        }
    // The same on the sound-folder advert, whose buttons lead away.
    EXPECT_EQ(show.click(30, kInch / 4, kInch / 4), 30u);
    EXPECT_EQ(show.press(30, Button::Return), 1u);
    EXPECT_EQ(show.press(30, Button::Blank), 30u);
}

TEST(SeasonalWishesShow, TheSoundFolderAdvertIsNeverShownInSequence) {
    const ShowWalker show = walker();
    EXPECT_EQ(show.advance(29), ShowWalker::kShowEnds);
    EXPECT_EQ(show.advance(2), 29u);
    // Only the menu's button, and the advert's own click area, lead there.
    std::vector<std::size_t> from;
    for (std::size_t number = 1; number <= 30; ++number)
        for (const model::Shape& shape : show.slide(number).shapes)
            if (shape.action && shape.action->kind == model::ClickAction::Kind::SlideById &&
                shape.action->targetSlide == 29)
                from.push_back(number);
    EXPECT_EQ(from, (std::vector<std::size_t>{2, 30}));
}

}  // namespace
}  // namespace fg::tools::seasonal_wishes
