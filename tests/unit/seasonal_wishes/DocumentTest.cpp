// The seasonal wishes as built: its slides, links, clips, pictures, sounds
// and animation steps, counted and checked against the tables they follow.

#include "BuiltSeasonalWishes.h"

#include "tools/seasonal_wishes/Inches.h"
#include "tools/seasonal_wishes/PictureStore.h"

#include <gtest/gtest.h>

#include <map>
#include <algorithm>

namespace fg::tools::seasonal_wishes {
namespace {

using Kind = model::ClickAction::Kind;
using Form = model::ClickAction::LocationForm;

// Takes the 1-based number the tests use. For 0 the subtraction wraps around, and at() throws, as
// it does past the last slide.
const model::Slide& slideAt(std::size_t number) { return builtSeasonalWishes().slides.at(number - 1); }

// Keeps every click action except PlayMedia, so playing a clip is not counted as a link. The
// pointers refer into the static built document and stay valid.
std::vector<const model::ClickAction*> linksOf(const model::Presentation& document) {
    std::vector<const model::ClickAction*> links;
    for (const model::Slide& slide : document.slides)
        for (const model::Shape& shape : slide.shapes)
            if (shape.action && shape.action->kind != Kind::PlayMedia) links.push_back(&*shape.action);
    return links;
}

// Hundredths of an inch stand for the 1/48-inch grid where they round it,
// so that boxes that meet meet and centred boxes stay centred.
TEST(SeasonalWishes, PlacesInInchesComeOutInMasterUnits) {
    // inches gives 576 units per inch, snapped to the 12-unit (1/48-inch) grid where the
    // hundredths round a grid step. For example, 1.42 gives 816 = 68 × 12 rather than 817.92. 0.3
    // rounds no step, so it comes out as 0.3 × 576 = 172.8, rounded to 173.
    const std::vector<std::pair<double, int>> cases{
        {1.42, 816}, {8.58, 4944}, {7.17, 4128}, {1.87, 1080}, {4.29, 2472}, {4.69, 2700},
        {0.33, 192}, {10, 5760},   {0.3, 173},   {6.6, 3804},  {0.05, 29},
    };
    for (const auto& [value, units] : cases) EXPECT_EQ(inches(value), units) << value;
    // The credit button ends where the forward button starts; the end
    // slide's home button stands in the middle of the slide.
    EXPECT_EQ(place(1.42, 6.33, 7.17, 1.17).right, place(8.58, 6.33, 1.42, 1.17).left);
    // Left 2472 plus right 2472 + 816 = 3288 gives 5760. Top 1776 plus bottom 1776 + 768 = 2544
    // gives 4320.
    const model::Rect home = place(4.29, 3.08, 1.42, 1.33);
    EXPECT_EQ(home.left + home.right, model::kSlideWidth);
    EXPECT_EQ(home.top + home.bottom, model::kSlideHeight);
}

TEST(SeasonalWishes, ShowsThreeOfItsThirtySlidesInSequence) {
    const model::Presentation& document = builtSeasonalWishes();
    ASSERT_EQ(document.slides.size(), 30u);
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < document.slides.size(); ++i) {
        if (!document.slides[i].hidden) shown.push_back(i + 1);
        // Every slide carries the same title, hidden or not.
        EXPECT_EQ(document.slides[i].title, u"Презентация PowerPoint");
    }
    EXPECT_EQ(shown, (std::vector<std::size_t>{1, 2, 29}));
}

TEST(SeasonalWishes, TransitionsAndTimesFollowTheSlideTable) {
    using Effect = model::Transition::Effect;
    using Speed = model::Transition::Speed;
    struct Row {
        std::size_t from, to;
        Effect effect;
        Speed speed;
    };
    // The rows cover slides 1 to 30 without gaps, so every slide's transition is checked.
    for (const Row& row : std::vector<Row>{{1, 15, Effect::BoxOut, Speed::Slow},
                                           {16, 16, Effect::Random, Speed::Medium},
                                           {17, 28, Effect::Random, Speed::Slow},
                                           {29, 30, Effect::BoxOut, Speed::Slow}})
        for (std::size_t number = row.from; number <= row.to; ++number) {
            EXPECT_EQ(slideAt(number).transition.effect, row.effect) << number;
            EXPECT_EQ(slideAt(number).transition.speed, row.speed) << number;
        }

    // Seconds after which each slide moves on by itself; 0: never.
    const std::vector<unsigned> seconds{1, 0,  0,  11, 21, 19, 17, 27, 27, 13, 21, 19, 29, 21, 13,
                                        7, 17, 15, 13, 20, 18, 12, 18, 16, 19, 17, 12, 0,  0,  0};
    unsigned wishTotal = 0, photoTotal = 0;
    for (std::size_t number = 1; number <= 30; ++number) {
        const model::Advance& advance = slideAt(number).advance;
        // A zero in the table means no automatic advance, so no time is compared for those slides.
        EXPECT_EQ(advance.automatic, seconds[number - 1] != 0) << number;
        if (advance.automatic) {
            EXPECT_EQ(advance.milliseconds, seconds[number - 1] * 1000) << number;
        }
        // The sums use milliseconds / 1000. Every slide in both ranges is automatic, so they are
        // the table's sums: 11 + 21 + … + 13 = 238 for slides 4 to 15, and 7 + 17 + … + 12 = 184
        // for slides 16 to 27.
        if (number >= 4 && number <= 15) wishTotal += advance.milliseconds / 1000;
        if (number >= 16 && number <= 27) photoTotal += advance.milliseconds / 1000;
    }
    EXPECT_EQ(wishTotal, 238u);
    EXPECT_EQ(photoTotal, 184u);
}

TEST(SeasonalWishes, HasOneHundredAndThreeHyperlinks) {
    // The four kinds counted add up to 103, the number in the test's name. Links of any other kind
    // are not checked.
    std::map<Kind, int> kinds;
    int full = 0, titleOnly = 0;
    std::vector<std::u16string> addresses;
    for (const model::ClickAction* link : linksOf(builtSeasonalWishes())) {
        ++kinds[link->kind];
        // SlideById links split into full and title-only forms, 22 + 30 = 52.
        if (link->kind == Kind::SlideById) (link->locationForm == Form::Full ? full : titleOnly)++;
        if (link->kind == Kind::WebPage) addresses.push_back(link->address);
    }
    EXPECT_EQ(kinds[Kind::SlideById], 52);
    EXPECT_EQ(full, 22);
    EXPECT_EQ(titleOnly, 30);
    EXPECT_EQ(kinds[Kind::FirstSlide], 26);
    EXPECT_EQ(kinds[Kind::NextSlide], 12);
    EXPECT_EQ(kinds[Kind::WebPage], 13);
    EXPECT_EQ(std::count(addresses.begin(), addresses.end(), u"https://www.example.org/"), 12);
    EXPECT_EQ(std::count(addresses.begin(), addresses.end(), u"https://www.example.org/ChirrupSix.html"), 1);
}

TEST(SeasonalWishes, OnlyTwoLinksNameAnOldSlideNumber) {
    std::vector<std::pair<std::size_t, std::size_t>> stale;  // target, stated number
    for (const model::ClickAction* link : linksOf(builtSeasonalWishes()))
        if (link->statedNumber) {
            EXPECT_EQ(link->locationForm, Form::TitleOnly);
            // targetSlide is zero-based, hence the + 1. A link that states a number is expected to
            // be title-only.
            stale.emplace_back(link->targetSlide + 1, *link->statedNumber);
        }
    // The vector is compared in document order, so the link to slide 30 must be found before the
    // one to slide 16.
    EXPECT_EQ(stale, (std::vector<std::pair<std::size_t, std::size_t>>{{30, 28}, {16, 4}}));
}

TEST(SeasonalWishes, ButtonsLookAsTheirKindSays) {
    using Button = model::ActionButton;
    const model::Rgb red{255, 0, 0}, blue{0, 0, 255}, cyan{0, 255, 255}, yellow{255, 255, 0};
    // Counted over all slides and compared at the end with 2 + 2 + 12 × 4 + 13 × 2 + 1 + 2 = 81.
    int buttons = 0;
    for (std::size_t number = 1; number <= 30; ++number)
        for (const model::Shape& shape : slideAt(number).shapes) {
            if (shape.kind != model::Shape::Kind::ActionButton) continue;
            ++buttons;
            ASSERT_TRUE(shape.action) << number;
            EXPECT_TRUE(shape.action->highlight) << number;
            EXPECT_TRUE(shape.line.visible && shape.line.color == model::Rgb{}) << number;
            // A solid fill is taken as plain; any other fill kind is the shaded form.
            const bool plain = shape.fill.kind == model::Fill::Kind::Solid;
            switch (shape.button) {
                case Button::Home:
                    EXPECT_TRUE(!plain && shape.fill.color == red) << number;
                    break;
                case Button::Forward:
                    EXPECT_TRUE(!plain && shape.fill.color == blue) << number;
                    break;
                case Button::Back:
                case Button::Return:
                    EXPECT_TRUE(!plain && shape.fill.color == cyan) << number;
                    break;
                case Button::Blank:
                    // Yellow ones and the menu's cyan one plain, the blue ones shaded.
                    if (shape.fill.color == blue) {
                        EXPECT_FALSE(plain) << number;
                    } else {
                        // The only plain cyan button allowed is on slide 2.
                        EXPECT_TRUE(plain && (shape.fill.color == yellow || (number == 2 && shape.fill.color == cyan)))
                            << number;
                    }
                    break;
                // Any other button kind fails the test.
                default:
                    ADD_FAILURE() << "an unexpected button on slide " << number;
            }
        }
    // Menu 2, introduction 2, wish slides 4 each, photo slides 2 each, end 1, sound folder 2.
    EXPECT_EQ(buttons, 2 + 2 + 12 * 4 + 13 * 2 + 1 + 2);
}

TEST(SeasonalWishes, EveryWishSlidePlaysItsNarrationAndLinksAsItsTableSays) {
    const WishBook& book = repositoryBook();
    // Gives the narration number for each wish slide from slide 4 on. Slide 4 plays 12, slide 5
    // plays 2 and slide 6 plays 1, then slides 7 to 15 play 3 to 11.
    const std::vector<int> narrations{12, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const model::Presentation& document = builtSeasonalWishes();
    for (std::size_t number = 4; number <= 15; ++number) {
        const model::Slide& slide = slideAt(number);
        ASSERT_EQ(slide.shapes.size(), 7u) << number;
        std::vector<std::size_t> clips, slideLinks;
        for (const model::Shape& shape : slide.shapes) {
            if (shape.kind == model::Shape::Kind::MediaClip) {
                clips.push_back(shape.clip);
                ASSERT_TRUE(shape.entrance);
                // The clip starts by itself as soon as the slide opens, plays across one slide, is
                // not a build step and has no timeline entries.
                EXPECT_TRUE(shape.entrance->playsClip && shape.entrance->automatic && !shape.entrance->built);
                EXPECT_EQ(shape.entrance->delayMilliseconds, 0u);
                EXPECT_EQ(shape.entrance->clipSlides, 1);
                EXPECT_TRUE(shape.entrance->timeline.empty());
            }
            if (shape.action && shape.action->kind == Kind::SlideById)
                slideLinks.push_back(shape.action->targetSlide + 1);
        }
        ASSERT_EQ(clips.size(), 1u) << number;
        // Compares paths through the book's own narrationPath, so the check follows any change to
        // the book.
        EXPECT_EQ(document.clips.at(clips[0]).path, book.narrationPath(narrations[number - 4])) << number;
        EXPECT_FALSE(document.clips.at(clips[0]).loop);
        // The product-name strip to the title, the back button to the slide before.
        EXPECT_EQ(slideLinks, (std::vector<std::size_t>{1, number - 1})) << number;
    }
}

// Shapes that only share an edge, such as one's right equal to another's left, count as apart.
TEST(SeasonalWishes, WishSlideShapesDoNotOverlap) {
    for (std::size_t number = 4; number <= 15; ++number) {
        const auto& shapes = slideAt(number).shapes;
        for (std::size_t a = 0; a < shapes.size(); ++a)
            for (std::size_t b = a + 1; b < shapes.size(); ++b) {
                const model::Rect& one = shapes[a].bounds;
                const model::Rect& two = shapes[b].bounds;
                const bool apart =
                    one.right <= two.left || two.right <= one.left || one.bottom <= two.top || two.bottom <= one.top;
                EXPECT_TRUE(apart) << "slide " << number << ": shapes " << a << " and " << b;
            }
        // The wish: top between 1.42 and 2.63 in, bottom between 4.75 and 5.65 in.
        const model::Rect& wish = shapes[1].bounds;
        // shapes[1] is taken as the wish box, so the order of shapes on a wish slide matters.
        EXPECT_TRUE(wish.top >= 816 && wish.top <= 1515) << number << ": " << wish.top;
        EXPECT_TRUE(wish.bottom >= 2736 && wish.bottom <= 3255) << number << ": " << wish.bottom;
        EXPECT_EQ(shapes[1].text.paragraphs.size(), 2u);
    }
}

TEST(SeasonalWishes, ThirteenClipsLinkedFromTheSoundFolder) {
    const model::Presentation& document = builtSeasonalWishes();
    // Twelve narrations for the wish slides and the advert narration make thirteen.
    ASSERT_EQ(document.clips.size(), 13u);
    for (const model::LinkedClip& clip : document.clips) {
        // rfind with position 0 tests only whether the path starts with the fixed folder prefix.
        EXPECT_EQ(clip.path.rfind(u"C:\\Chirrup Six\\", 0), 0u);
        EXPECT_FALSE(clip.loop);
    }
    // The advert narration on slide 28: lowest in the drawing, under the photo.
    const model::Shape& icon = slideAt(28).shapes.front();
    ASSERT_EQ(icon.kind, model::Shape::Kind::MediaClip);
    EXPECT_EQ(document.clips.at(icon.clip).path, u"C:\\Chirrup Six\\Gleam ad.mp3");
    // On slide 28 the photo comes second, so the photo-slide check below reads shapes[1] there.
    EXPECT_EQ(slideAt(28).shapes[1].kind, model::Shape::Kind::Picture);
}

TEST(SeasonalWishes, PictureStoreHasTwentyNineSlotsTheTwentySeventhEmpty) {
    using Format = model::Picture::Format;
    const model::Presentation& document = builtSeasonalWishes();
    // Twelve JPEG, fifteen PNG, one WMF and one empty slot make 29.
    ASSERT_EQ(document.pictures.size(), 29u);
    std::map<Format, int> formats;
    for (const model::Picture& picture : document.pictures) ++formats[picture.format];
    EXPECT_EQ(formats[Format::Jpeg], 12);
    EXPECT_EQ(formats[Format::Png], 15);
    EXPECT_EQ(formats[Format::Wmf], 1);
    EXPECT_EQ(formats[Format::Empty], 1);
    EXPECT_EQ(document.pictures[26].format, Format::Empty);

    // Every picture slot but the empty one is used, and the photo slides
    // show their photos in order, the last one twice.
    std::vector<int> uses(29, 0);
    // Every shape that is not a text box, rectangle or action button is taken to refer to a
    // picture slot. uses.at throws for a slot index past the store.
    for (const model::Slide& slide : document.slides)
        for (const model::Shape& shape : slide.shapes)
            if (shape.kind != model::Shape::Kind::TextBox && shape.kind != model::Shape::Kind::Rectangle &&
                shape.kind != model::Shape::Kind::ActionButton)
                ++uses.at(shape.picture);
    for (std::size_t slot = 0; slot < uses.size(); ++slot) EXPECT_EQ(uses[slot] == 0, slot == 26) << slot;
    for (std::size_t number = 16; number <= 28; ++number) {
        // Slides 16 to 27 show photos 0 to 11, and slide 28 shows photo 11 again through the min.
        const model::Shape& photo = slideAt(number).shapes[number == 28 ? 1 : 0];
        EXPECT_EQ(photo.bounds, model::kFullSlide);
        EXPECT_EQ(document.pictures.at(photo.picture).bytes,
                  standInAssets().photos.at(std::min<std::size_t>(number - 16, 11)))
            << number;
    }
}

TEST(SeasonalWishes, DecorationsAsThePhotoTableCountsThem) {
    using D = Decoration;
    // Per slide 16 to 28: lights string, vertical lights string, bauble,
    // sparkle, deer, fairy, fir tree, long lights string, star, unicorn,
    // bird, angel, garland, wreath.
    const std::vector<std::array<int, kDecorationCount>> table{
        {25, 15, 16, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {8, 0, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0},
        {6, 3, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2},
        {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {2, 7, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0},    {0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {5, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {7, 6, 9, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0},    {14, 19, 14, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {14, 19, 14, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0},
    };
    std::array<int, kDecorationCount> totals{};
    for (std::size_t number = 16; number <= 28; ++number) {
        std::array<int, kDecorationCount> counted{};
        for (const model::Shape& shape : slideAt(number).shapes)
            for (std::size_t d = 0; d < kDecorationCount; ++d)
                if (shape.kind == model::Shape::Kind::Picture && shape.picture == decorationSlot(static_cast<D>(d)))
                    ++counted[d];
        EXPECT_EQ(counted, table[number - 16]) << "slide " << number;
        for (std::size_t d = 0; d < kDecorationCount; ++d) totals[d] += counted[d];
    }
    // The column sums of the table, for example 25 + 8 + 6 + 0 + 0 + 1 + 2 + 0 + 5 + 0 + 7 + 14 +
    // 14 = 82 lights strings.
    EXPECT_EQ(totals, (std::array<int, kDecorationCount>{82, 69, 53, 20, 3, 2, 1, 3, 1, 1, 2, 1, 1, 3}));
}

// A step as the entrance table gives it.
struct Step {
    std::uint32_t delay;
    model::Entrance::Effect effect;
    // By default a step has no direction, is built, has no sound and does not play a clip.
    std::uint8_t direction = 0;
    bool built = true;
    std::optional<std::size_t> sound = std::nullopt;
    bool clip = false;
};

TEST(SeasonalWishes, PhotoSlidesRunTheirEntrancesInOrder) {
    using E = model::Entrance::Effect;
    const Step condition{1000, E::Random};
    // Turns the table's seconds into the milliseconds that delayMilliseconds holds.
    const auto conclusion = [](std::uint32_t seconds) { return Step{seconds * 1000, E::Random}; };
    const Step sparkle{2000, E::Fly, model::Entrance::kFromTopLeft};
    const Step wishLine{500, E::Appear};
    // Each slide lists its steps in entrance order. Slide 28's third step plays the clip without
    // being built, and its last step is not built either.
    const std::map<std::size_t, std::vector<Step>> table{
        {16, {{500, E::Appear}}},
        {17, {condition, conclusion(4)}},
        {18, {condition, conclusion(4)}},
        {19, {condition, conclusion(3)}},
        {20, {condition, conclusion(5), {0, E::Fly, model::Entrance::kFromTopLeft}}},
        {21, {condition, conclusion(4)}},
        {22, {condition, conclusion(3)}},
        {23, {condition, conclusion(4), {2000, E::Appear}}},
        {24, {condition, conclusion(4)}},
        {25, {condition, conclusion(5), {0, E::Appear}}},
        {26, {condition, conclusion(6), {0, E::Appear}}},
        {27, {sparkle, wishLine, {10000, E::Fly, model::Entrance::kStretchAcross, true, 1}}},
        {28, {sparkle, wishLine, {0, E::Appear, 0, false, std::nullopt, true}, {10000, E::Appear, 0, false, 1}}},
    };
    for (const auto& [number, steps] : table) {
        // Keyed by entrance order. A failed emplace means two shapes share an order.
        std::map<std::uint16_t, const model::Entrance*> byOrder;
        for (const model::Shape& shape : slideAt(number).shapes)
            if (shape.entrance) {
                EXPECT_TRUE(byOrder.emplace(shape.entrance->order, &*shape.entrance).second) << number;
            }
        ASSERT_EQ(byOrder.size(), steps.size()) << "slide " << number;
        std::uint16_t order = 1;
        // The map runs in increasing order, and each key must equal its position, so the orders
        // must run 1, 2, 3 without gaps.
        for (const auto& [at, entrance] : byOrder) {
            const Step& step = steps[order - 1];
            EXPECT_EQ(at, order) << number;
            EXPECT_TRUE(entrance->automatic);
            EXPECT_EQ(entrance->delayMilliseconds, step.delay) << number << " step " << order;
            EXPECT_EQ(entrance->effect, step.effect) << number << " step " << order;
            EXPECT_EQ(entrance->direction, step.direction) << number << " step " << order;
            EXPECT_EQ(entrance->built, step.built) << number << " step " << order;
            EXPECT_EQ(entrance->sound, step.sound) << number << " step " << order;
            EXPECT_EQ(entrance->playsClip, step.clip) << number << " step " << order;
            // The later model's tree shows every built step after the same delay.
            if (step.built) {
                ASSERT_EQ(entrance->timeline.size(), 1u) << number;
                EXPECT_EQ(entrance->timeline[0].delayMilliseconds, step.delay);
            } else {
                // A step that is not built must have no timeline entry.
                EXPECT_TRUE(entrance->timeline.empty());
            }
            ++order;
        }
    }
}

TEST(SeasonalWishes, SongWithTheFirstPhotoApplauseWithTheAdvert) {
    const model::Presentation& document = builtSeasonalWishes();
    ASSERT_EQ(document.sounds.size(), 2u);
    EXPECT_EQ(document.sounds[0].number, 2u);
    EXPECT_EQ(document.sounds[0].wave, standInAssets().song);
    EXPECT_EQ(document.sounds[1].number, 5u);
    EXPECT_EQ(document.sounds[1].name, u"applause.wav");
    EXPECT_EQ(document.sounds[1].wave, standInAssets().applause);
    for (std::size_t number = 1; number <= 30; ++number) {
        const model::Transition& transition = slideAt(number).transition;
        // Only slide 16's transition plays a sound, sounds[0], the song.
        EXPECT_EQ(transition.sound, number == 16 ? std::optional<std::size_t>{0} : std::nullopt) << number;
        EXPECT_FALSE(transition.loopSound);
    }
}

TEST(SeasonalWishes, NotesPagesForThePhotoSlides) {
    // Exactly the photo slides, 16 to 28, have notes pages.
    for (std::size_t number = 1; number <= 30; ++number)
        EXPECT_EQ(slideAt(number).notesPage, number >= 16 && number <= 28) << number;
}

TEST(SeasonalWishes, TitleSlideShowsTheWashedOutEmbeddedCopy) {
    const model::Presentation& document = builtSeasonalWishes();
    ASSERT_EQ(document.embeddedObjects.size(), 1u);
    EXPECT_EQ(document.embeddedObjects[0].progId, u"PowerPoint.Slide.8");
    ASSERT_EQ(slideAt(1).shapes.size(), 1u);
    const model::Shape& object = slideAt(1).shapes[0];
    EXPECT_EQ(object.kind, model::Shape::Kind::EmbeddedObject);
    // 1440 + 4320 = 5760 and 1080 + 3240 = 4320, the slide's width and height, the same sums the
    // centred home button gives.
    EXPECT_EQ(object.bounds, (model::Rect{1440, 1080, 4320, 3240}));
    EXPECT_EQ(object.pictureBrightness, 22938);
    EXPECT_EQ(object.pictureContrast, 19661);
    EXPECT_FALSE(object.action);
    // This is the store's one WMF picture.
    EXPECT_EQ(document.pictures.at(object.picture).format, model::Picture::Format::Wmf);
}

TEST(SeasonalWishes, QuotedTextsStandAsQuoted) {
    std::vector<std::u16string> texts;
    // Gathers the stored text of every shape on slides 2, 3 and 30, whatever its kind.
    for (std::size_t number : {2, 3, 30})
        for (const model::Shape& shape : slideAt(number).shapes) texts.push_back(shape.text.stored());
    // Each quoted text must equal one shape's stored text exactly, with its spaces, \r paragraph
    // breaks and ellipsis characters.
    for (const std::u16string quoted :
         {u"“Quendrel” the Brisk!", u" Frostgleam:",
          u"May you be wished an ocean of happiness and all the oceans of richness !!! ",
          u"How\rto make\rthis prog\rsound\r\rЧто нужно, чтобы\rэта прога звучала", u"Proceed   Продолжить:",
          u"Translation of the stuff you are about to learn\rПеревод учебного материала, который Вам предстоит учить",
          u"  Thank you for using             our learning stuff !!!",
          u"It is a should…\rВам следует…\r\rприобрести звуковую папку поддержки\rChirrup Six\rЩёлкните здесь, "
          u"чтобы понять почему…"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), quoted), texts.end())
            << std::string(quoted.begin(), quoted.end());
}

}  // namespace
}  // namespace fg::tools::seasonal_wishes
