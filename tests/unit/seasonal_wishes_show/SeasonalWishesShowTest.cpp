// The seasonal wishes played from their stored bytes, by the rules of a
// slide show: the menu and its buttons, the two links whose records keep an
// old slide title, the wish series and the photo show left alone, the end
// slide that no click leaves but by its home button, the advert that never
// comes in sequence, and the counts of what the document holds.

#include "tests/show_simulator/HyperlinkCensus.h"
#include "tests/show_simulator/Show.h"
#include "tests/support/GreetingObject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fg::testing {
namespace {

using Slides = std::vector<std::size_t>;
namespace ole = formats::ole;

constexpr std::int32_t kInch = 576;
constexpr std::size_t kSlides = 30;
constexpr std::size_t kMenu = 2;
constexpr std::size_t kIntroduction = 3;
constexpr std::size_t kFirstWish = 4;
constexpr std::size_t kLastWish = 15;
constexpr std::size_t kFirstPhoto = 16;
constexpr std::size_t kAdvertPhoto = 28;
constexpr std::size_t kEnd = 29;
constexpr std::size_t kSoundFolder = 30;

// Action-button shape types.
constexpr std::uint16_t kBlankButton = 189;
constexpr std::uint16_t kHomeButton = 190;
constexpr std::uint16_t kForwardButton = 193;
constexpr std::uint16_t kBackButton = 194;

Show freshShow() { return Show(greetingObjectFile("seasonal-wishes.obj")); }

// The `which`-th shape of the type on the slide, counted from the back.
const pptreader::Shape& shapeOfType(const Show& show, std::size_t slide, std::uint16_t type, std::size_t which) {
    for (const pptreader::Shape& shape : show.slide(slide).shapes)
        if (shape.anchor && shape.fsp.shapeType == type && which-- == 0) return shape;
    throw ShowError("slide " + std::to_string(slide) + " lacks that shape");
}

std::u16string idText(std::uint32_t id) {
    const std::string digits = std::to_string(id);
    return std::u16string(digits.begin(), digits.end());
}

std::size_t pressed(Show& show, std::size_t slide, std::uint16_t type, std::size_t which = 0) {
    show.goTo(slide);
    show.clickShapeOfType(type, which);
    return show.current();
}

TEST(SeasonalWishesShow, AClickBesideTheMenuButtonsShowsTheTitleAndTheMenuASecondLater) {
    Show show = freshShow();
    // Beside the buttons, on the product-name strip, on the wish line.
    const std::pair<std::int32_t, std::int32_t> spots[] = {
        {5 * kInch, 5 * kInch + kInch / 4}, {kInch / 2, kInch / 2}, {5 * kInch, 3 * kInch}, {kInch / 8, 5 * kInch}};
    for (const auto& [x, y] : spots) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        show.goTo(kMenu);
        show.click(x, y);
        ASSERT_EQ(show.current(), 1u);
        show.wait(999);
        EXPECT_EQ(show.current(), 1u);
        show.wait(1);
        EXPECT_EQ(show.current(), kMenu);
    }
    EXPECT_EQ(show.clickDestinations(kMenu), (Slides{1, kIntroduction, kSoundFolder}));
    EXPECT_EQ(pressed(show, kMenu, kForwardButton), kIntroduction);
}

// Two slide links keep, in their records, the title of the slide their
// target once was; the identifier leads to the slide meant.
TEST(SeasonalWishesShow, LinksWithAnOldTitleReachTheSlidesTheyName) {
    struct Case {
        std::size_t slide;
        std::size_t button;  // blank buttons from the back
        std::u16string recordTitle;
        std::size_t reaches;
    };
    const Case cases[] = {{kMenu, 0, u"Слайд 28", kSoundFolder}, {kIntroduction, 0, u"Слайд 4", kFirstPhoto}};
    Show show = freshShow();
    const pptreader::Presentation& doc = show.presentation();
    for (const Case& c : cases) {
        SCOPED_TRACE("slide " + std::to_string(c.slide));
        const pptreader::Shape& button = shapeOfType(show, c.slide, kBlankButton, c.button);
        ASSERT_TRUE(button.click.has_value());
        const auto index = doc.objects.hyperlinkIndex(button.click->exHyperlinkIdRef);
        ASSERT_TRUE(index.has_value());
        EXPECT_EQ(doc.objects.hyperlinks[*index].location, c.recordTitle);
        // The summary's list names the target by its identifier, then the same title.
        const std::u16string& location = doc.hyperlinkList.at(*index).location;
        EXPECT_EQ(location.substr(0, location.find(u',')), idText(show.slide(c.reaches).slideId()));
        EXPECT_TRUE(location.ends_with(u"," + c.recordTitle));
        EXPECT_EQ(pressed(show, c.slide, kBlankButton, c.button), c.reaches);
    }
    EXPECT_EQ(pressed(show, kIntroduction, kBlankButton, 1), kFirstWish) << "the translation button";
}

TEST(SeasonalWishesShow, WishSlideButtonsGoBackHomeAndOn) {
    Show show = freshShow();
    for (std::size_t slide = kFirstWish; slide <= kLastWish; ++slide) {
        SCOPED_TRACE("slide " + std::to_string(slide));
        EXPECT_EQ(pressed(show, slide, kBackButton), slide - 1);
        EXPECT_EQ(pressed(show, slide, kHomeButton), 1u);
        EXPECT_EQ(pressed(show, slide, kForwardButton), slide + 1);
        // The credit button opens the maker's site; the show stays.
        EXPECT_EQ(pressed(show, slide, kBlankButton), slide);
        EXPECT_EQ(show.openedAddresses().size(), slide - kFirstWish + 1);
    }
}

TEST(SeasonalWishesShow, LeftAloneFromTheFirstWishItRunsIntoThePhotoShowAndStaysOnTheAdvert) {
    Show show = freshShow();
    show.goTo(kFirstWish);
    Slides seen{kFirstWish};
    std::uint32_t seconds = 0;
    for (; seconds < 3600 && show.current() != kAdvertPhoto; ++seconds) {
        show.wait(1000);
        if (show.current() != seen.back()) seen.push_back(show.current());
    }
    Slides expected;
    for (std::size_t slide = kFirstWish; slide <= kAdvertPhoto; ++slide) expected.push_back(slide);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(seconds, 238u + 184u) << "the wishes' times, then the photos'";
    show.wait(600000);
    EXPECT_EQ(show.current(), kAdvertPhoto);
    EXPECT_FALSE(show.timingDestination(kAdvertPhoto).has_value());
    EXPECT_EQ(show.keyDestination(kAdvertPhoto), kEnd);
}

TEST(SeasonalWishesShow, EveryPhotoSlideTranslatesToTheFirstWishAndGoesHome) {
    Show show = freshShow();
    for (std::size_t slide = kFirstPhoto; slide <= kAdvertPhoto; ++slide) {
        SCOPED_TRACE("slide " + std::to_string(slide));
        EXPECT_EQ(pressed(show, slide, kBlankButton), kFirstWish);
        EXPECT_EQ(pressed(show, slide, kHomeButton), 1u);
    }
}

TEST(SeasonalWishesShow, EveryClickOnTheEndSlideButItsHomeButtonKeepsIt) {
    Show show = freshShow();
    const formats::ppt::ClientAnchor home = *shapeOfType(show, kEnd, kHomeButton, 0).anchor;
    for (std::int32_t x = 0; x < Show::kWidth; x += 96)
        for (std::int32_t y = 0; y < Show::kHeight; y += 96) {
            show.goTo(kEnd);
            show.click(x, y);
            const bool onHome = x >= home.left && x < home.right && y >= home.top && y < home.bottom;
            ASSERT_EQ(show.current(), onHome ? 1u : kEnd) << x << ", " << y;
        }
    EXPECT_EQ(show.clickDestinations(kEnd), (Slides{1, kEnd}));
    EXPECT_EQ(show.clickDestinations(kSoundFolder), (Slides{1, kSoundFolder}));
}

TEST(SeasonalWishesShow, TheSoundFolderAdvertNeverComesInSequence) {
    const Show show = freshShow();
    // The normal sequence: title, menu, end, and the show ends.
    EXPECT_EQ(show.timingDestination(1), std::optional<std::size_t>{kMenu});
    EXPECT_EQ(show.keyDestination(kMenu), kEnd);
    EXPECT_EQ(show.keyDestination(kEnd), 0u);
    // No key or timing anywhere leads to it; only the menu's clicks and its own.
    Slides clickedFrom;
    for (std::size_t slide = 1; slide <= kSlides; ++slide) {
        EXPECT_NE(show.keyDestination(slide), kSoundFolder) << slide;
        EXPECT_NE(show.timingDestination(slide), std::optional<std::size_t>{kSoundFolder}) << slide;
        const Slides leads = show.clickDestinations(slide);
        if (std::find(leads.begin(), leads.end(), kSoundFolder) != leads.end()) clickedFrom.push_back(slide);
    }
    EXPECT_EQ(clickedFrom, (Slides{kMenu, kSoundFolder}));
    const Slides reached = show.reachableFrom(1);
    EXPECT_EQ(reached.size(), kSlides) << "every slide is reachable by clicks and timings";
}

TEST(SeasonalWishesShow, WhatTheDocumentHolds) {
    const Show show = freshShow();
    const pptreader::Presentation& doc = show.presentation();
    ASSERT_EQ(doc.slides.size(), kSlides);
    Slides shown;
    for (std::size_t i = 0; i < doc.slides.size(); ++i)
        if (!doc.slides[i].hidden()) shown.push_back(i + 1);
    EXPECT_EQ(shown, (Slides{1, kMenu, kEnd}));

    // Hyperlink records, and the document summary's list beside them.
    ASSERT_EQ(doc.objects.hyperlinks.size(), 103u);
    ASSERT_EQ(doc.hyperlinkList.size(), doc.objects.hyperlinks.size());
    // Slide links (30 of them keep only the title), jumps to the first and
    // to the next slide, web links; every record agrees with the list.
    EXPECT_EQ(countHyperlinks(doc), (HyperlinkCensus{52, 30, 26, 12, 13, {}}));

    // Linked clips, all in the sound folder.
    ASSERT_EQ(doc.objects.clips.size(), 13u);
    for (const pptreader::MediaClip& clip : doc.objects.clips) {
        EXPECT_TRUE(clip.path.starts_with(u"C:\\Chirrup Six\\")) << clip.path.size();
        EXPECT_FALSE(clip.loops());
    }

    // Picture slots: the 27th is the empty one.
    ASSERT_EQ(doc.pictures.size(), 29u);
    for (std::size_t i = 0; i < doc.pictures.size(); ++i) EXPECT_EQ(doc.pictures[i].empty(), i == 26) << "slot " << i + 1;

    ASSERT_EQ(doc.objects.embeds.size(), 1u);
    EXPECT_EQ(doc.objects.embeds[0].progId, u"PowerPoint.Slide.8");
    EXPECT_TRUE(doc.objects.embeds[0].storageCompressed);

    // The document summary counts the same, and the notes pages.
    ASSERT_TRUE(doc.documentSummary.has_value());
    const ole::StoredSection* summary = doc.documentSummary->section(ole::FMTID_DocSummaryInformation);
    ASSERT_NE(summary, nullptr);
    const std::pair<std::uint32_t, std::int64_t> counts[] = {
        {7 /* slides */, 30}, {8 /* notes */, 13}, {9 /* hidden slides */, 27}, {10 /* clips */, 13}};
    for (const auto& [id, count] : counts) {
        const ole::StoredProperty* property = summary->find(id);
        ASSERT_NE(property, nullptr) << "property " << id;
        EXPECT_EQ(*property->value.integer(), count) << "property " << id;
    }
}

}  // namespace
}  // namespace fg::testing
