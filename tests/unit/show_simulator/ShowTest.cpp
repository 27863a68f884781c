// The show simulator on small documents, one rule at a time: advance and
// hidden slides, automatic advance, clicks on filled, unfilled and
// hit-tested areas, links by identifier, jumps, web links and clips.

#include "tests/presentation_fixtures/FixtureDocument.h"
#include "tests/show_simulator/Show.h"

#include <gtest/gtest.h>

using namespace fg::testing;
using Fill = FixtureShape::Fill;

namespace {

// Slides start with no shapes unless some are given; the shapes are moved in, and their order is
// the order in the slide's shape list.
FixtureSlide slideOf(bool hidden, std::vector<FixtureShape> shapes = {}) {
    FixtureSlide slide;
    slide.hidden = hidden;
    slide.shapes = std::move(shapes);
    return slide;
}

// The time and the automatic flag are set separately, so a slide can store a time that the show
// must ignore, as the third slide of ShowAdvance.ByTimeOnlyWithTheAutomaticFlag does.
FixtureSlide timedSlide(std::int32_t milliseconds, bool automatic = true) {
    FixtureSlide slide;
    slide.autoAdvance = automatic;
    slide.milliseconds = milliseconds;
    return slide;
}

// Takes the shape by value and changes only its fill. A click then reaches whatever lies below,
// unless the shape has an action.
FixtureShape unfilled(FixtureShape shape) {
    shape.fill = Fill::Unfilled;
    return shape;
}

// Every call builds the document again, so a test that changes the document after playing it calls
// this again to get a show of the new version.
Show play(const FixtureDocument& document) { return Show(buildFixture(document).compoundFile()); }

// Slides 1 shown, 2 hidden, 3 shown, 4 and 5 hidden, 6 shown.
FixtureDocument mixedVisibility() {
    // Slides are numbered from 1 in the Show's calls; current() gives 0 once the show has ended.
    FixtureDocument document;
    document.slides = {slideOf(false), slideOf(true), slideOf(false), slideOf(true), slideOf(true), slideOf(false)};
    return document;
}

// Trace: 1 is shown, so the key skips hidden 2 and lands on 3. From 3 it skips 4 and 5 and lands
// on 6. After 6 no shown slide is left, so the show ends.
TEST(ShowAdvance, FromAShownSlideSkipsHiddenOnes) {
    Show show = play(mixedVisibility());
    EXPECT_EQ(show.current(), 1u);
    show.advanceKey();
    EXPECT_EQ(show.current(), 3u);
    show.advanceKey();
    EXPECT_EQ(show.current(), 6u);
    show.advanceKey();
    EXPECT_TRUE(show.ended());
    EXPECT_EQ(show.current(), 0u);
}

// goTo can land on a hidden slide. From there the key takes the next slide whether or not it is
// hidden: 4 leads to hidden 5, and 5 leads to 6.
TEST(ShowAdvance, FromAHiddenSlideTakesTheVeryNext) {
    Show show = play(mixedVisibility());
    show.goTo(2);
    show.advanceKey();
    EXPECT_EQ(show.current(), 3u);
    show.goTo(4);
    show.advanceKey();
    EXPECT_EQ(show.current(), 5u);
    show.advanceKey();
    EXPECT_EQ(show.current(), 6u);
}

TEST(ShowAdvance, ByTimeOnlyWithTheAutomaticFlag) {
    FixtureDocument document;
    // Four slides: 1 s and 3 s with the flag, 60 s without it, then 1 s with it.
    document.slides = {timedSlide(1000), timedSlide(3000), timedSlide(60000, false), timedSlide(1000)};
    Show show = play(document);
    // At 999 ms the first slide's 1000 ms are not yet used up. The extra 1 ms reaches them, and
    // elapsed restarts at 0 on arrival.
    show.wait(999);
    EXPECT_EQ(show.current(), 1u);
    show.wait(1);
    EXPECT_EQ(show.current(), 2u);
    EXPECT_EQ(show.elapsed(), 0u);

    // Several slides in one wait, the rest of the time spent on the last.
    show.goTo(1);
    // Trace: 1000 ms finish slide 1 and 3000 ms finish slide 2. Slide 3 has no flag, so it keeps
    // the remaining 500 ms.
    show.wait(4500);
    EXPECT_EQ(show.current(), 3u);
    EXPECT_EQ(show.elapsed(), 500u);
    // 60 s stored without the flag: the slide stays.
    show.wait(120000);
    EXPECT_EQ(show.current(), 3u);
    // Automatic advance from the last slide ends the show.
    show.goTo(4);
    show.wait(1000);
    EXPECT_TRUE(show.ended());
}

// These report where the key or the timer would lead from a given slide without moving the show. 0
// stands for the end. The timer gives no value for a slide built by slideOf, which sets no timing.
TEST(ShowAdvance, KeyAndTimingDestinationsForReachability) {
    Show show = play(mixedVisibility());
    EXPECT_EQ(show.keyDestination(1), 3u);
    EXPECT_EQ(show.keyDestination(4), 5u);
    EXPECT_EQ(show.keyDestination(6), 0u);
    EXPECT_FALSE(show.timingDestination(1).has_value());
}

// A hit-tested unfilled area over the whole slide jumps to the first
// slide; shapes above it decide whether a click reaches it.
struct ClickCase {
    // The value is turned into the test's name by the generator below, so it must keep to the
    // letters, digits and underscores that gtest accepts.
    const char* name;
    // Placed after the full-slide area in the slide's shape list, which is what puts it above the
    // area.
    FixtureShape above;
    std::size_t expected;  // slide after a click in the middle of the slide
};

class ShowClick : public ::testing::TestWithParam<ClickCase> {};

// Whenever the area takes the click, every case expects slide 1. Otherwise the slide advances or
// the shape above acts, and the case expects slide 4.
TEST_P(ShowClick, TopmostShapeThatTakesTheClickDecides) {
    FixtureDocument document;
    document.slides = {slideOf(false), slideOf(false),
                       slideOf(false, {fullSlideShape(Fill::HitTestedUnfilled, jumpTo(3)), GetParam().above}),
                       slideOf(false)};
    Show show = play(document);
    show.goTo(3);
    // The point lies inside the 2000 to 4000 by 2000 to 3000 boxes of the first three cases, and
    // outside the 0 to 500 corner box.
    show.click(2880, 2160);
    EXPECT_EQ(show.current(), GetParam().expected);
}

// In every case the expected slide is either 1, when the click goes through to the area, or 4,
// when the shape above or the slide's own advance decides.
const ClickCase kClickCases[] = {
    // Unfilled, not hit-tested, no action: the click passes to the area.
    {"transparent_box_over_the_area", unfilled(boxShape(2000, 2000, 4000, 3000, u"text", {})), 1},
    // Filled without an action: the shape takes the click; the slide advances.
    {"filled_box_over_the_area", boxShape(2000, 2000, 4000, 3000, u"box", {}), 4},
    // Unfilled with an action: its whole area runs it.
    {"unfilled_button_with_its_action", unfilled(boxShape(2000, 2000, 4000, 3000, u"next", jumpTo(1))), 4},
    // A shape elsewhere does not matter.
    {"box_beside_the_point", boxShape(0, 0, 500, 500, u"corner", jumpTo(4)), 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, ShowClick, ::testing::ValuesIn(kClickCases),
                         [](const ::testing::TestParamInfo<ClickCase>& row) { return std::string(row.param.name); });

// An area that is neither filled nor hit-tested and has no action takes no click, so slide 1
// advances to 2.
TEST(ShowClickRules, UnfilledAreaThatIsNotHitTestedLetsClicksAdvance) {
    FixtureDocument document;
    document.slides = {slideOf(false, {fullSlideShape(Fill::Unfilled)}), slideOf(false)};
    Show show = play(document);
    show.click(100, 100);
    EXPECT_EQ(show.current(), 2u);
}

// Slide 2 is hidden, so reaching 4 shows that the button's action ran rather than a plain advance.
TEST(ShowClickRules, AnUnfilledLabelLetsTheClickThroughToTheButtonBelow) {
    FixtureDocument document;
    auto label = unfilled(boxShape(100, 100, 1000, 400, u"Штраф", {}));
    auto button = boxShape(0, 0, 2000, 1000, u"Hit again,\vwill you?", jumpTo(4));
    // Set so that clickShapeOfType can find the button by its type; the label keeps whatever type
    // boxShape gives it.
    button.shapeType = 189;
    document.slides = {slideOf(false, {button, label}), slideOf(true), slideOf(false), slideOf(false)};
    Show show = play(document);
    // The label is unfilled and has no action, so clicking it by its text reaches the button
    // below.
    show.clickShapeWithText(u"Штраф");
    EXPECT_EQ(show.current(), 4u);
    show.goTo(1);
    // Only the part of the button's text after the \v is given, and it still finds the button.
    show.clickShapeWithText(u"will you?");
    EXPECT_EQ(show.current(), 4u);
    show.goTo(1);
    show.clickShapeOfType(189);
    EXPECT_EQ(show.current(), 4u);
    show.goTo(1);
    // Both a text that no shape has and a second argument of 1 make the click fail with ShowError
    // rather than doing nothing.
    EXPECT_THROW(show.clickShapeWithText(u"nowhere"), ShowError);
    EXPECT_THROW(show.clickShapeOfType(189, 1), ShowError);
}

// Both shapes have the same bounds and the cover comes later in the list, so no point of the lower
// shape can be clicked; finding it by text therefore throws.
TEST(ShowClickRules, CoveredShapeCannotBeClickedByItsText) {
    FixtureDocument document;
    auto below = boxShape(0, 0, 2000, 1000, u"below", jumpTo(3));
    auto cover = boxShape(0, 0, 2000, 1000, u"cover", jumpTo(1));
    document.slides = {slideOf(false, {below, cover}), slideOf(false)};
    Show show = play(document);
    EXPECT_THROW(show.clickShapeWithText(u"below"), ShowError);
}

// Links name their target by identifier; the number beside it is stale
// here, and the identifier decides.
TEST(ShowLinks, ByIdentifierWhateverTheStatedNumber) {
    FixtureDocument document;
    // Entries are reached by their index through linkTo. The last two name their target only by
    // the text of a location.
    document.links = {slideLink(kFixtureFirstSlideId + 2, 5),  // slide 3, stated as 5
                      slideLink(9999, 4),                     // no such id: the number decides
                      {{}, {}, {}, u"-1,-1,FIRST"},
                      {{}, {}, {}, u"-1,-1,NEXT"}};
    document.slides = {slideOf(false, {boxShape(0, 0, 1000, 1000, u"by id", linkTo(0)),
                                       boxShape(1000, 0, 2000, 1000, u"by number", linkTo(1)),
                                       boxShape(2000, 0, 3000, 1000, u"first", linkTo(2, 2)),
                                       boxShape(3000, 0, 4000, 1000, u"next", linkTo(3, 0))}),
                       slideOf(true), slideOf(true), slideOf(false), slideOf(true)};
    // Copies slide 1's buttons onto slide 3, which is hidden, so the same links can be clicked
    // from a hidden slide. This must come after the slides are assigned.
    document.slides[2].shapes = document.slides[0].shapes;
    Show show = play(document);
    // Trace: by identifier to 3. From 3, the unknown identifier 9999 falls back to the stated 4.
    show.clickShapeWithText(u"by id");
    EXPECT_EQ(show.current(), 3u);
    show.clickShapeWithText(u"by number");
    EXPECT_EQ(show.current(), 4u);
    show.goTo(3);
    // Slides 2 and 3 are hidden, so NEXT gives 4 from hidden 3 and also from 1, where it skips
    // both hidden slides.
    show.clickShapeWithText(u"next");
    EXPECT_EQ(show.current(), 4u) << "from a hidden slide, the next one";
    show.goTo(1);
    show.clickShapeWithText(u"next");
    EXPECT_EQ(show.current(), 4u) << "from a shown slide, the next shown one";
    show.goTo(3);
    show.clickShapeWithText(u"first");
    EXPECT_EQ(show.current(), 1u);
}

TEST(ShowLinks, TheSummaryListGoesBeforeTheRecordsOwnLocation) {
    FixtureDocument document;
    // The identifier and the number point to slide 2, while the record's own location leads to
    // slide 3; the two builds show which of them is read first.
    FixtureLink link = slideLink(kFixtureFirstSlideId + 1, 2);
    link.recordLocation = u"258,3,Слайд 3";
    document.links = {link};
    document.slides = {slideOf(false, {fullSlideShape(Fill::Filled, linkTo(0))}), slideOf(true), slideOf(true)};
    Show withList = play(document);
    withList.click(10, 10);
    EXPECT_EQ(withList.current(), 2u);

    // The document changed, so it is played again; the first show keeps its own result.
    document.withHyperlinkList = false;
    Show withoutList = play(document);
    withoutList.click(10, 10);
    EXPECT_EQ(withoutList.current(), 3u);
}

TEST(ShowLinks, LinkToNoSlideIsAnError) {
    FixtureDocument document;
    // Neither the identifier nor 42 matches the single slide, so the click throws instead of
    // leaving the show where it was.
    document.links = {slideLink(9999, 42)};
    document.slides = {slideOf(false, {fullSlideShape(Fill::Filled, linkTo(0))})};
    Show show = play(document);
    EXPECT_THROW(show.click(10, 10), ShowError);
}

TEST(ShowLinks, WebLinkAndMediaActionLeaveTheSlide) {
    FixtureDocument document;
    document.links = {webLink(u"https://example.org/tuition.html")};
    document.clips = {{u"C:\\Sounds\\a.mp3", false}};
    auto icon = boxShape(0, 0, 500, 500, {}, playMedia());
    icon.clip = 0;
    document.slides = {slideOf(false, {boxShape(1000, 1000, 2000, 2000, u"web", linkTo(0, 8)), icon}), slideOf(false)};
    Show show = play(document);
    // The web link only records its address; the slide stays at 1 and no clip starts.
    show.clickShapeWithText(u"web");
    EXPECT_EQ(show.current(), 1u);
    EXPECT_EQ(show.openedAddresses(), std::vector<std::u16string>{u"https://example.org/tuition.html"});
    EXPECT_FALSE(show.playingClip().has_value());
    // 250, 250 falls inside the 0 to 500 icon and outside the web box, so this click plays clip 0.
    show.click(250, 250);
    EXPECT_EQ(show.current(), 1u);
    EXPECT_EQ(show.playingClip(), u"C:\\Sounds\\a.mp3");
    EXPECT_EQ(show.clipStarts(), 1u);
}

TEST(ShowClips, StartWithTheirSlideAndStopWhenItIsLeft) {
    FixtureDocument document;
    document.clips = {{u"C:\\Sounds\\song.mp3", true}, {u"C:\\Sounds\\quiet.mp3", false}};
    // Both shapes use the same 192 by 192 box on different slides, and only the song starts with
    // its slide.
    auto song = boxShape(0, 0, 192, 192, {}, playMedia());
    song.clip = 0;
    song.clipStartsWithSlide = true;
    auto quiet = boxShape(0, 0, 192, 192, {}, playMedia());
    quiet.clip = 1;
    document.slides = {slideOf(false, {song}), slideOf(false, {quiet}), slideOf(false, {song})};
    Show show = play(document);
    EXPECT_EQ(show.playingClip(), u"C:\\Sounds\\song.mp3");
    EXPECT_TRUE(show.playingClipLoops());
    // Leaving slide 1 stops the song, and slide 2's clip waits for a click, so nothing plays.
    show.advanceKey();
    EXPECT_FALSE(show.playingClip().has_value()) << "a clip without automatic start waits for a click";
    // Slide 3 starts the song again, which is the second start. goTo(3) while already on 3 counts
    // a third start.
    show.advanceKey();
    EXPECT_EQ(show.playingClip(), u"C:\\Sounds\\song.mp3");
    EXPECT_EQ(show.clipStarts(), 2u);
    show.goTo(3);
    EXPECT_EQ(show.clipStarts(), 3u) << "coming up again starts the clip from the beginning";
}

TEST(ShowReachability, ClickDestinationsCoverButtonsAndBareArea) {
    FixtureDocument document;
    // Three slides: the button on 1, hidden 2 and shown 3.
    document.slides = {slideOf(false, {boxShape(0, 0, 1000, 1000, u"last", jumpTo(4))}), slideOf(true),
                       slideOf(false)};
    Show show = play(document);
    // The button and a bare click both lead to 3, which is listed only once.
    EXPECT_EQ(show.clickDestinations(1), (std::vector<std::size_t>{3}));
    EXPECT_EQ(show.reachableFrom(1), (std::vector<std::size_t>{1, 3})) << "no link leads to the hidden slide";
    // Adds a hit-tested area over the whole slide and a box exactly on top of the first button;
    // the new show has both 1 and 3 among its destinations.
    document.slides[0].shapes.push_back(fullSlideShape(Fill::HitTestedUnfilled, jumpTo(1)));
    document.slides[0].shapes.push_back(boxShape(0, 0, 1000, 1000, u"first", jumpTo(3)));
    Show covered = play(document);
    EXPECT_EQ(covered.clickDestinations(1), (std::vector<std::size_t>{1, 3}));
}

}  // namespace
