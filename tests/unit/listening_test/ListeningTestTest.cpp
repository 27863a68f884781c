// The built listening test as a whole: its slides, shown and hidden, its
// links and jumps, its clips and their files, its previews and picture
// store, its fixed texts and its properties.

#include "BuiltListeningTest.h"
#include "formats/cfb/FileTime.h"
#include "tools/listening_test/SlideOrder.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace fg::tools::listening_test {
namespace {

using Kind = model::ClickAction::Kind;

const model::Presentation& document() { return builtListeningTest().document; }

// Widens ASCII digits to UTF-16 one at a time, e.g. 12 becomes u"12", for building file names.
std::u16string number(int n) {
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

TEST(ListeningTest, SlidesShownAndHidden) {
    ASSERT_EQ(document().slides.size(), 582u);
    std::size_t shown = 0;
    for (const model::Slide& slide : document().slides) {
        shown += !slide.hidden;
        EXPECT_EQ(slide.title, u"Презентация PowerPoint");
        EXPECT_EQ(slide.transition.effect, model::Transition::Effect::Cut);
        EXPECT_EQ(slide.transition.speed, model::Transition::Speed::Fast);
    }
    EXPECT_EQ(shown, 139u);
    // Positions are 1-based, so position 1 is slides[0]; the first two and the last two slides
    // must be shown.
    for (order::Position position : {1u, 2u, 581u, 582u}) EXPECT_FALSE(document().slides[position - 1].hidden) << position;
}

// Counts click actions by kind. A slide jump's target is a 0-based index; a stated number, where
// present, is 1-based and must disagree with the target.
TEST(ListeningTest, HyperlinkRecordsByKind) {
    std::map<Kind, std::size_t> actions;
    std::size_t stale = 0;
    std::map<std::u16string, std::size_t> webPages;
    for (const model::Slide& slide : document().slides)
        for (const model::Shape& shape : slide.shapes) {
            if (!shape.action) continue;
            ++actions[shape.action->kind];
            if (shape.action->kind == Kind::SlideById) {
                EXPECT_LT(shape.action->targetSlide, document().slides.size());
                if (shape.action->statedNumber) {
                    ++stale;
                    // A stated number equal to target + 1 would match the real slide; e.g. target
                    // 9 with stated number 10 fails here.
                    EXPECT_NE(*shape.action->statedNumber, shape.action->targetSlide + 1);
                }
            }
            if (shape.action->kind == Kind::WebPage) ++webPages[shape.action->address];
            if (shape.action->kind == Kind::PlayMedia) {
                EXPECT_EQ(shape.kind, model::Shape::Kind::MediaClip);
            }
        }
    EXPECT_EQ(actions[Kind::SlideById], 1510u);
    EXPECT_EQ(actions[Kind::FirstSlide] + actions[Kind::NextSlide], 374u);
    EXPECT_EQ(actions[Kind::WebPage], 35u);
    // The 318 play-media actions match the 318 clips checked in the next test.
    EXPECT_EQ(actions[Kind::PlayMedia], 318u);
    EXPECT_EQ(stale, 591u);
    const std::map<std::u16string, std::size_t> expectedPages = {{u"https://www.example.org/fp-test5.html", 33},
                                                                 {u"https://www.example.org/blind-test-5.html", 1},
                                                                 {u"https://www.example.org/tuition.html", 1}};
    EXPECT_EQ(webPages, expectedPages);
}

TEST(ListeningTest, ClipsLinkTheSixtySixFilesOfTheSoundFolder) {
    std::set<std::u16string> expected;
    // 30 numbered files in each of two series, plus 6 named files, makes 66 paths.
    for (int n = 1; n <= 30; ++n) {
        expected.insert(u"C:\\Chirrup Six\\test 2 on 5 tenses (" + number(n) + u").mp3");
        expected.insert(u"C:\\Chirrup Six\\Blind test5 (" + number(n) + u").mp3");
    }
    for (const char16_t* name : {u"Blind-Lada-1.mp3", u"Blind-Lada-2.mp3", u"Blind 30-2.mp3", u"Blind 30-3.mp3",
                                 u"Great Love Song.mp3", u"Ostap.mp3"})
        expected.insert(std::u16string(u"C:\\Chirrup Six\\") + name);

    // 318 clips share the 66 paths, so comparing the sets checks which files are linked, not how
    // often.
    ASSERT_EQ(document().clips.size(), 318u);
    std::set<std::u16string> files;
    std::size_t looping = 0;
    for (const model::LinkedClip& clip : document().clips) {
        files.insert(clip.path);
        // Every looping clip plays the same song, and there are 6 of them.
        if (clip.loop) {
            ++looping;
            EXPECT_EQ(clip.path, u"C:\\Chirrup Six\\Great Love Song.mp3");
        }
    }
    EXPECT_EQ(files, expected);
    EXPECT_EQ(looping, 6u);

    // One clip a slide at most, each clip on one icon that starts it with its slide.
    std::vector<int> uses(document().clips.size(), 0);
    for (const model::Slide& slide : document().slides) {
        int onSlide = 0;
        for (const model::Shape& shape : slide.shapes)
            if (shape.kind == model::Shape::Kind::MediaClip) {
                ++onSlide;
                // .at throws if a shape names a clip index outside the list; counting uses lets
                // the check below find clips used twice or never.
                ++uses.at(shape.clip);
                EXPECT_TRUE(shape.clipStartsWithSlide);
                // Picture 1 is the store's PNG, as the preview test checks; every clip icon uses
                // it.
                EXPECT_EQ(shape.picture, 1u);
            }
        EXPECT_LE(onSlide, 1);
    }
    // All 318 entries equal to 1 means each clip sits on exactly one icon.
    EXPECT_EQ(std::count(uses.begin(), uses.end(), 1), 318);
}

TEST(ListeningTest, PreviewsShowHalfSizeCopiesOfTheFollowingSlides) {
    const auto& copies = builtListeningTest().copies;
    ASSERT_EQ(copies.size(), 8u);
    ASSERT_EQ(document().embeddedObjects.size(), 8u);
    // Pictures are 0 empty, 1 the PNG, then 2 to 9 one WMF per preview, which is why shape.picture
    // is 2 + previews.
    ASSERT_EQ(document().pictures.size(), 10u);
    EXPECT_EQ(document().pictures[0].format, model::Picture::Format::Empty);
    EXPECT_EQ(document().pictures[1].format, model::Picture::Format::Png);
    std::size_t previews = 0;
    // Walks the slides in order, so the n-th preview met must be object n and copy n; this holds
    // only if previews are built in slide order.
    for (std::size_t index = 0; index < document().slides.size(); ++index) {
        const model::Slide& slide = document().slides[index];
        for (const model::Shape& shape : slide.shapes) {
            if (shape.kind != model::Shape::Kind::EmbeddedObject) continue;
            EXPECT_EQ(shape.bounds, (model::Rect{1440, 1080, 4320, 3240}));
            EXPECT_FALSE(shape.action);
            EXPECT_EQ(shape.object, previews);
            EXPECT_EQ(shape.picture, 2 + previews);
            EXPECT_EQ(document().pictures[shape.picture].format, model::Picture::Format::Wmf);
            // A preview slide moves on by itself after one second.
            EXPECT_TRUE(slide.advance.automatic);
            EXPECT_EQ(slide.advance.milliseconds, 1000u);
            // The copy holds the following slide's shapes, its clip and no slide links.
            const model::Presentation& copy = copies[previews];
            // index is 0-based, so index + 1 is the next slide; .at throws if a preview sat on the
            // last slide.
            const model::Slide& live = document().slides.at(index + 1);
            ASSERT_EQ(copy.slides.size(), 1u);
            ASSERT_EQ(copy.slides[0].shapes.size(), live.shapes.size());
            for (std::size_t s = 0; s < live.shapes.size(); ++s) {
                const model::Shape& copied = copy.slides[0].shapes[s];
                EXPECT_EQ(copied.bounds, live.shapes[s].bounds);
                // The advice page's copy differs by one word and is tested separately, so its
                // texts are skipped here.
                if (index + 1 != order::kAdvicePreview) {
                    EXPECT_EQ(copied.text.stored(), live.shapes[s].text.stored());
                }
                if (copied.kind == model::Shape::Kind::MediaClip) {
                    // A copied clip indexes the copy's own clip list but must keep the path of the
                    // live clip.
                    EXPECT_EQ(copy.clips.at(copied.clip).path, document().clips.at(live.shapes[s].clip).path);
                } else {
                    // Non-clip shapes in a copy keep no action, so clicking the preview cannot
                    // jump anywhere.
                    EXPECT_FALSE(copied.action);
                }
            }
            ++previews;
        }
    }
    EXPECT_EQ(previews, 8u);
}

// The advice page's copy lacks one word of the live page's English line.
TEST(ListeningTest, AdvicePreviewLacksOnly) {
    // kAdvicePreview is used as a 0-based slide index, the slide after its preview; its copy is
    // the fifth, copies[4].
    const model::Slide& live = document().slides[order::kAdvicePreview];
    const model::Slide& copy = builtListeningTest().copies[4].slides[0];
    bool found = false;
    for (std::size_t s = 0; s < live.shapes.size(); ++s) {
        const std::u16string text = live.shapes[s].text.stored();
        if (text.find(u" only,") == std::u16string::npos) continue;
        found = true;
        std::u16string without = text;
        // Erases 5 characters, " only", and keeps the comma, so u"a only, b" becomes u"a, b".
        without.erase(without.find(u" only,"), 5);
        EXPECT_EQ(copy.shapes[s].text.stored(), without);
    }
    // Keeps the test from passing when no live shape contains the word.
    EXPECT_TRUE(found);
}

// The shape's whole text, or one of its paragraphs, is `text`.
bool showsText(const model::Shape& shape, const std::u16string& text) {
    // A shape whose stored text holds more than the wanted line can still match through one
    // paragraph, built by joining that paragraph's runs.
    if (shape.text.stored() == text) return true;
    for (const model::Paragraph& paragraph : shape.text.paragraphs) {
        std::u16string joined;
        for (const model::TextRun& run : paragraph.runs) joined += run.text;
        if (joined == text) return true;
    }
    return false;
}

TEST(ListeningTest, FixedTextsStandOnTheirPages) {
    struct Expected {
        std::u16string text;
        std::size_t pages;
    };
    // Page counts are the slides that carry the text at least once; the last entry is the sum of
    // four groups of pages.
    const Expected expected[] = {
        {u"Слушайте русский и нажмите на правильный английский вариант", 62},
        {u"Your time is limited to one minute !!!\rВаше время ограничено до одной минуты !!!", 32},
        {u"Correct – Правильно !!!", 62},
        {u"Разбор ошибок:", 58},
        {u"Слушайте русский и английский и повторите вслух только английский 1-3 раза:", 121},
        {u"Вы будете наказаны на 2 номера назад !!!", 59},
        {u"Штраф", 59},
        {u"Wrong !!!", 60},
        {u"We recommend to undergo “The Vudov Ezir” highly!", 1},
        {u"Настоятельно рекомендуем пройти подготовительную работу!", 1},
        {u"Congratulations !!! Well done !!! Молодец! Поздравляем!", 1},
        {u"Would you care to do this test one more time?", 1},
        {u"One should press the keys only !!!", 135},
        {u"Следует нажимать только на клавиши !!!", 135},
        {u"Переведите письменно на английский:", 32},
        {u"Проверка\rCheck-up", 32},
        {u"Переведите на английский:", 32},
        {u"Повторите за голосом:", 64},
        {u"Assignment    Задание:", 20},
        {u"MENU      MENU      MENU      MENU", 8},
        {u"Что такое\vмоменты 5\vзапутанных\vвремён:", 9},
        {u"Getting ready\vfor the test\rподготовка к тесту", 1},
        {u"Getting ready\vfor the test\rписьменная и устная подготовка к тесту", 8},
        {u"Doing the test\rвыполнение теста на время", 8},
        {u"Update\rОбновить", 1},
        {u"Get it?\rПонятно?", 1},
        {u"To be done\vin a written form", 1},
        {u"Practical assignment", 1},
        {u"Обновить данный тест можно здесь:", 2},
        {u"Go home!", 1},
        {u"Back to the menu!", 1},
        {u"You can make sure of it right here!", 1},
        {u"Moscow, Russia", 1},
        {u"“Quendrel” the Brisk!", 1 + 1 + 1 + 32},
    };
    // Counts slides, not shapes: the break stops at the first matching shape on a slide.
    for (const Expected& entry : expected) {
        std::size_t pages = 0;
        for (const model::Slide& slide : document().slides)
            for (const model::Shape& shape : slide.shapes)
                if (showsText(shape, entry.text)) {
                    ++pages;
                    break;
                }
        // Converted to UTF-8 so that a failure names the text.
        EXPECT_EQ(pages, entry.pages) << QString::fromStdU16String(entry.text).toStdString();
    }
}

TEST(ListeningTest, AdvanceTimesOfThePages) {
    // Question pages and catcher pages move on after a minute, the menu's
    // frames after 3 s, the contact page after 10 s; the oral drill's pages
    // after 11 to 24 s; the written drill's keep 299 s with the advance off.
    std::map<std::uint32_t, std::size_t> automatic;
    // Tallies automatic slides by delay; slides with the advance off are left out.
    for (const model::Slide& slide : document().slides)
        if (slide.advance.automatic) ++automatic[slide.advance.milliseconds];
    EXPECT_EQ(automatic[60000], 62u + 135u);
    // The 8 preview slides, at one second each as the preview test checks, plus 18 others.
    EXPECT_EQ(automatic[1000], 8u + 18u);
    EXPECT_EQ(automatic[2000], 1u);
    EXPECT_EQ(automatic[3000], 7u);
    EXPECT_EQ(automatic[10000], 1u);
    // oralTask and the written positions are 1-based, hence the - 1.
    for (std::size_t task = 0; task < order::kBankSize; ++task) {
        const model::Slide& oral = document().slides[order::oralTask(task) - 1];
        EXPECT_TRUE(oral.advance.automatic);
        EXPECT_GE(oral.advance.milliseconds, 11000u);
        EXPECT_LE(oral.advance.milliseconds, 24000u);
        for (order::Position written : {order::writtenTask(task), order::writtenSayAfter(task)}) {
            // Written drill pages store 299 s but do not move on by themselves.
            EXPECT_FALSE(document().slides[written - 1].advance.automatic);
            EXPECT_EQ(document().slides[written - 1].advance.milliseconds, 299000u);
        }
    }
}

TEST(ListeningTest, DocumentProperties) {
    const model::DocumentProperties& properties = document().properties;
    EXPECT_EQ(properties.title, u"Презентация PowerPoint");
    EXPECT_EQ(properties.revision, u"844");
    EXPECT_EQ(properties.wordCount, 16923);
    EXPECT_EQ(properties.application, u"Microsoft PowerPoint");
    // Compares only the first ten characters, the date part of the rendered time.
    EXPECT_EQ(formats::cfb::FileTime{properties.created}.toString().substr(0, 10), "2007-12-06");
    EXPECT_EQ(formats::cfb::FileTime{properties.lastSaved}.toString().substr(0, 10), "2007-12-26");
    EXPECT_EQ(document().fonts, (std::vector<std::u16string>{u"Times New Roman", u"Tahoma"}));
}

}  // namespace
}  // namespace fg::tools::listening_test
