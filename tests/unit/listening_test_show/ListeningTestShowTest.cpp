// The listening test played from its stored bytes, by the rules of a slide
// show: every transition of the timed test, the assignment's choice of the
// first question, the catcher pages, the drills, the counts of what the
// document holds, and every slide reachable from the first.

#include "tests/show_simulator/HyperlinkCensus.h"
#include "tests/show_simulator/Show.h"
#include "tests/support/GreetingObject.h"
#include "tests/unit/listening_test_show/ListeningTestLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace fg::testing {
namespace {

using namespace listening;
using Slides = std::vector<std::size_t>;
namespace ole = formats::ole;

// Each test builds its own Show, so no current slide or clip counters carry over from another
// test.
Show freshShow() { return Show(greetingObjectFile("listening-test.obj")); }

// Where each of the four answer buttons leads.
Slides answers(Show& show, std::size_t question) {
    Slides out;
    // The show is sent back to the question before each click, so the four outcomes don't depend
    // on each other. answerY(k) gives the middle of button k: k = 0 gives 672 + 456 = 1128, and k
    // = 3 gives 3864.
    for (int k = 0; k < 4; ++k) {
        show.goTo(question);
        show.click(kAnswerX, answerY(k));
        out.push_back(show.current());
    }
    return out;
}

// The one answer that leads to the correct page; the three others lead to
// the wrong page.
int rightAnswer(Show& show, std::size_t question, std::size_t correct, std::size_t wrong) {
    // Each of the four answers must lead to either the correct page or the wrong page. The result
    // is the index of the right one, from 0, or -1 after a failure if none leads to the correct
    // page. If two do, the later index is kept.
    const Slides leads = answers(show, question);
    int right = -1;
    for (int k = 0; k < 4; ++k) {
        if (leads[static_cast<std::size_t>(k)] == correct) {
            EXPECT_EQ(right, -1) << "slide " << question << " has two right answers";
            right = k;
        } else {
            EXPECT_EQ(leads[static_cast<std::size_t>(k)], wrong) << "slide " << question << ", answer " << k;
        }
    }
    EXPECT_NE(right, -1) << "slide " << question << " has no right answer";
    return right;
}

// Starts the event from `slide`, wherever the show stood before, and reports where it ends.
std::size_t after(Show& show, std::size_t slide, const std::function<void(Show&)>& event) {
    show.goTo(slide);
    event(show);
    return show.current();
}

void home(Show& show) { show.clickShapeOfType(kHomeButton); }
void forward(Show& show) { show.clickShapeOfType(kForwardButton); }
void key(Show& show) { show.advanceKey(); }
// Waits 60000 ms, which is enough for the timed slides checked here to move on by themselves.
void aMinute(Show& show) { show.wait(60000); }
// A click at y 300 lies above the first answer button, whose top is at 672.
void beside(Show& show) { show.click(kAnswerX, 300); }
void penalty(Show& show) { show.clickShapeWithText(u"Штраф"); }

struct MainBlock {
    int number;
    int variant;
};

// Listed in slide order: blocks 0 to 2 hold the three variants of 30, then 29 down to 1 fill
// blocks 3 to 31.
std::vector<MainBlock> mainBlocks() {
    std::vector<MainBlock> blocks{{30, 1}, {30, 2}, {30, 3}};
    for (int number = 29; number >= 1; --number) blocks.push_back({number, 1});
    return blocks;
}

TEST(ListeningTestShow, EveryRowOfTheMainSeries) {
    Show show = freshShow();
    for (const MainBlock& block : mainBlocks()) {
        SCOPED_TRACE("main question " + std::to_string(block.number) + " variant " + std::to_string(block.variant));
        const int n = block.number;
        const std::size_t question = mainQuestion(n, block.variant);
        rightAnswer(show, question, correctPage(n, block.variant), wrongPage(n, block.variant));
        // A click beside the answers restarts the show at slide 1.
        EXPECT_EQ(after(show, question, beside), 1u);
        EXPECT_EQ(after(show, question, aMinute), timeOutPage(n, block.variant));
        EXPECT_EQ(after(show, question, key), timeOutPage(n, block.variant));

        const std::size_t timeOut = timeOutPage(n, block.variant);
        // Before the first use, the clip counters must reflect the question's recording, so that
        // Back can be shown to restart it exactly once.
        show.goTo(question);
        const auto recording = show.playingClip();
        EXPECT_TRUE(recording.has_value());
        const std::size_t starts = show.clipStarts();
        show.goTo(timeOut);
        show.clickShapeWithText(u"Back");
        EXPECT_EQ(show.current(), question);
        EXPECT_EQ(show.playingClip(), recording);
        EXPECT_EQ(show.clipStarts(), starts + 1) << "the recording plays again from the start";
        EXPECT_EQ(show.clickDestinations(timeOut), (Slides{kTimeOutCatcher, question}));
        // An advance key on the time-out page moves to the correct page, the next slide of the
        // block.
        EXPECT_EQ(after(show, timeOut, key), correctPage(n, block.variant));

        const std::size_t correct = correctPage(n, block.variant);
        // Question 1 ends the series. Any other question leads to the first variant of the
        // question below it; for example, question 30's second variant leads to question 29 at 50.
        EXPECT_EQ(after(show, correct, forward), n == 1 ? kCongratulations : mainQuestion(n - 1));
        EXPECT_EQ(after(show, correct, home), 1u);
        // An advance key on the correct page moves to the block's catcher page, the question's
        // slide plus 3.
        EXPECT_EQ(after(show, correct, key), mainCatcher(n, block.variant));

        const std::size_t wrong = wrongPage(n, block.variant);
        EXPECT_EQ(after(show, wrong, home), analysisPage(n, block.variant));
        EXPECT_EQ(show.clickDestinations(wrong), (Slides{wrong, analysisPage(n, block.variant)}));
        EXPECT_EQ(after(show, wrong, key), analysisPage(n, block.variant));

        const std::size_t analysis = analysisPage(n, block.variant);
        // A penalty costs two questions: wrong on 14 leads to penalty 16 at 486, and wrong on 30
        // leads to penalty 32 at 576.
        EXPECT_EQ(after(show, analysis, penalty), penaltyQuestion(n + 2));
        EXPECT_EQ(after(show, analysis, home), 1u);
        // The page after the wrong and analysis pages is the catcher page.
        EXPECT_EQ(after(show, analysis, key), analysis + 1) << "the catcher page that follows";
    }
}

TEST(ListeningTestShow, EveryRowOfThePenaltySeries) {
    Show show = freshShow();
    // Penalties 3 to 30 share one pattern of transitions; 31 and 32 are checked after the loop.
    for (int m = 3; m <= 30; ++m) {
        SCOPED_TRACE("penalty question " + std::to_string(m));
        const std::size_t question = penaltyQuestion(m);
        rightAnswer(show, question, penaltyCorrect(m), penaltyWrong(m));
        EXPECT_EQ(after(show, penaltyCorrect(m), forward), mainQuestion(m - 1));
        EXPECT_EQ(after(show, penaltyWrong(m), home), penaltyWrong(m) + 1);
        // A wrong penalty normally leads to main question m + 2. Where m + 2 reaches 30 or beyond,
        // the targets differ: 28 goes to the third variant of 30, 29 goes to penalty 31, and 30
        // goes to penalty 32.
        const std::size_t next = m == 28 ? mainQuestion(30, 3) : m == 29 ? penaltyQuestion(31) : m == 30 ? penaltyQuestion(32)
                                                                                                       : mainQuestion(m + 2);
        EXPECT_EQ(after(show, penaltyWrong(m) + 1, penalty), next);
        EXPECT_EQ(after(show, question, aMinute), question + 1);
        EXPECT_EQ(after(show, question, key), question + 1);
        // Only penalty 21 sends a click beside the answers to slide 1; every other penalty sends
        // it to the catcher page right after the question.
        EXPECT_EQ(after(show, question, beside), m == 21 ? 1u : question + 1);
        // An advance key on the analysis page runs into the next block's question; block 30 is
        // left out because penalty 31 doesn't follow it in that pattern.
        if (m < 30) EXPECT_EQ(after(show, penaltyWrong(m) + 1, key), penaltyQuestion(m + 1)) << "the next block";
    }
    // Penalties 31 and 32 have no wrong pages of their own: every wrong answer there goes to the
    // final wrong page.
    rightAnswer(show, penaltyQuestion(31), penaltyCorrect(31), kFinalWrong);
    rightAnswer(show, penaltyQuestion(32), penaltyCorrect(32), kFinalWrong);
    EXPECT_EQ(after(show, penaltyCorrect(31), forward), mainQuestion(30, 1));
    EXPECT_EQ(after(show, penaltyCorrect(32), forward), penaltyQuestion(31));
}

TEST(ListeningTestShow, ThirtyRightAnswersFromEachFirstQuestionEndInCongratulations) {
    Show show = freshShow();
    for (int variant = 1; variant <= 3; ++variant) {
        show.goTo(mainQuestion(30, variant));
        for (int n = 30; n >= 1; --n) {
            // Only question 30 has variants; from 29 down, each block is variant 1.
            const int v = n == 30 ? variant : 1;
            ASSERT_EQ(show.current(), mainQuestion(n, v));
            const int right = rightAnswer(show, mainQuestion(n, v), correctPage(n, v), wrongPage(n, v));
            // rightAnswer leaves the show on the last button it tried, so the question is entered
            // again before the real right click and the correct page's forward button.
            show.goTo(mainQuestion(n, v));
            show.click(kAnswerX, answerY(right));
            forward(show);
        }
        EXPECT_EQ(show.current(), kCongratulations);
        // The Return button on the congratulations page goes back to slide 1.
        show.clickShapeOfType(kReturnButton);
        EXPECT_EQ(show.current(), 1u);
    }
}

// A wrong answer: the wrong page's button, then "Штраф".
std::size_t wrongThenPenalty(Show& show, std::size_t question, int right) {
    show.goTo(question);
    // (right + 1) % 4 is always a wrong button; for example, right answer 3 gives button 0.
    show.click(kAnswerX, answerY((right + 1) % 4));
    home(show);
    penalty(show);
    return show.current();
}

TEST(ListeningTestShow, PenaltiesAtTheBottomAndTheTop) {
    Show show = freshShow();
    const int right1 = rightAnswer(show, mainQuestion(1), correctPage(1), wrongPage(1));
    // At the bottom, question 1 plus two gives penalty 3, and a right penalty 3 gives question 2.
    EXPECT_EQ(wrongThenPenalty(show, mainQuestion(1), right1), penaltyQuestion(3));
    const int right3 = rightAnswer(show, penaltyQuestion(3), penaltyCorrect(3), penaltyWrong(3));
    show.goTo(penaltyQuestion(3));
    show.click(kAnswerX, answerY(right3));
    forward(show);
    EXPECT_EQ(show.current(), mainQuestion(2));

    for (int variant = 1; variant <= 3; ++variant) {
        const int right = rightAnswer(show, mainQuestion(30, variant), correctPage(30, variant), wrongPage(30, variant));
        EXPECT_EQ(wrongThenPenalty(show, mainQuestion(30, variant), right), penaltyQuestion(32));
    }
    // Penalty 30 has no wrong page of its own; its wrong answers go to the wrong page of question
    // 30's third variant, 166 + 3 × 2 = 172.
    const int right30 = rightAnswer(show, penaltyQuestion(30), penaltyCorrect(30), wrongPage(30, 3));
    show.goTo(penaltyQuestion(30));
    show.click(kAnswerX, answerY((right30 + 1) % 4));
    EXPECT_EQ(show.current(), wrongPage(30, 3));
    home(show);
    EXPECT_EQ(show.current(), analysisPage(30, 3));
    penalty(show);
    EXPECT_EQ(show.current(), penaltyQuestion(32));

    for (int m : {31, 32}) {
        const int right = rightAnswer(show, penaltyQuestion(m), penaltyCorrect(m), kFinalWrong);
        show.goTo(penaltyQuestion(m));
        show.click(kAnswerX, answerY((right + 1) % 4));
        ASSERT_EQ(show.current(), kFinalWrong);
        EXPECT_EQ(show.clickDestinations(kFinalWrong), (Slides{kContact, kFinalWrong}));
        home(show);
        EXPECT_EQ(show.current(), kContact);
        // The contact page moves on after exactly 10000 ms: at 9999 ms it is still shown, and one
        // more millisecond reaches the preparation menu.
        show.wait(9999);
        EXPECT_EQ(show.current(), kContact);
        show.wait(1);
        EXPECT_EQ(show.current(), kPreparation);
    }
}

// Frame k of the assignment leads to variant ((k - 1) mod 3) + 1 of question
// 30; the frames stay 2 s, then 1 s each, the last until left.
TEST(ListeningTestShow, TheAssignmentsTimingPicksTheFirstQuestion) {
    Show show = freshShow();
    for (int k = 1; k <= 20; ++k) {
        show.goTo(kAssignmentPreview);
        // The preview takes 1000 ms, frame 1 takes 2000 ms and each later frame takes 1000 ms, so
        // the wait lands mid-frame. Example: k = 3 waits 1000 + 2000 + 1000 + 500 = 4500 ms and
        // lands on slide 19.
        const std::uint32_t intoFrame = k == 1 ? 1500 : 2000 + 1000 * static_cast<std::uint32_t>(k - 2) + 500;
        show.wait(1000 + intoFrame);
        ASSERT_EQ(show.current(), kAssignmentFirst + static_cast<std::size_t>(k - 1));
        show.clickShapeWithText(u"Hit again,");
        // The variants cycle 1, 2, 3 over the frames; frame 20 gives (19 % 3) + 1 = 2.
        EXPECT_EQ(show.current(), mainQuestion(30, (k - 1) % 3 + 1)) << "frame " << k;
    }
    show.goTo(kAssignmentPreview);
    // Ten minutes pass without leaving frame 20, because the last frame never advances by itself.
    show.wait(600000);
    EXPECT_EQ(show.current(), kAssignmentFirst + kAssignmentFrames - 1);
    show.clickShapeWithText(u"Hit again,");
    EXPECT_EQ(show.current(), mainQuestion(30, 2));
    EXPECT_EQ(show.clickDestinations(kAssignmentCatcher), (Slides{kAssignmentPreview, kAssignmentCatcher}));
}

TEST(ListeningTestShow, CatcherPagesLeadHomeAndMoveOnByThemselves) {
    Show show = freshShow();
    std::size_t catchers = 0;
    // Every shown slide from 3 up to the second menu's preview counts as a catcher page: a click
    // anywhere leads only to slide 1, except on the assignment's catcher page. After 60000 ms it
    // moves on to the next shown slide.
    for (std::size_t slide = 3; slide < kSecondMenuPreview; ++slide) {
        if (show.slide(slide).hidden()) continue;
        ++catchers;
        SCOPED_TRACE("catcher page " + std::to_string(slide));
        if (slide != kAssignmentCatcher) EXPECT_EQ(show.clickDestinations(slide), (Slides{1}));
        show.goTo(slide);
        show.wait(59999);
        EXPECT_EQ(show.current(), slide);
        show.wait(1);
        std::size_t next = slide + 1;
        while (show.slide(next).hidden()) ++next;
        EXPECT_EQ(show.current(), next);
    }
    // 135 is the 139 shown slides minus slides 1, 2, 581 and 582.
    EXPECT_EQ(catchers, 135u);
}

TEST(ListeningTestShow, TheOralDrillLeftAloneRunsToItsEnd) {
    Show show = freshShow();
    show.goTo(kOralPreview);
    std::set<std::size_t> seen;
    // The loop stops on the first slide that doesn't advance by itself. The 2000-step cap only
    // bounds the loop if that never happens.
    for (int step = 0; step < 2000 && show.slide(show.current()).autoAdvance(); ++step) {
        seen.insert(show.current());
        show.wait(1000);
    }
    // oralTask(32) is 339 + 1 + 2 × 31 = 402, so the drill rests on 403, its last page.
    EXPECT_EQ(show.current(), oralTask(kTasks) + 1);
    // 64 pages are seen: the preview and slides 340 to 402.
    EXPECT_EQ(seen.size(), 2u * kTasks) << "the preview and every page but the last";
}

// Left to the implementer: penalties 31 and 32 run straight into their
// correct pages; block 24's correct page runs into its wrong page.
TEST(ListeningTestShow, TheTwoCasesLeftOpen) {
    Show show = freshShow();
    for (int m : {31, 32}) {
        // Penalties 31 and 32 have no time-out page, so a key or a minute moves straight to their
        // correct pages.
        EXPECT_EQ(after(show, penaltyQuestion(m), key), penaltyCorrect(m));
        EXPECT_EQ(after(show, penaltyQuestion(m), aMinute), penaltyCorrect(m));
    }
    EXPECT_EQ(after(show, penaltyCorrect(24), key), penaltyWrong(24));
}

TEST(ListeningTestShow, EverySlideIsReachableFromTheFirstByClicksAndTimings) {
    const Slides reached = freshShow().reachableFrom(1);
    // All 582 slides must be reached.
    EXPECT_EQ(reached.size(), kSlides);
}

TEST(ListeningTestShow, WhatTheDocumentHolds) {
    Show show = freshShow();
    const pptreader::Presentation& doc = show.presentation();
    ASSERT_EQ(doc.slides.size(), kSlides);
    std::size_t hidden = 0;
    for (const pptreader::Slide& slide : doc.slides) hidden += slide.hidden() ? 1 : 0;
    // 443 hidden plus 139 shown make the 582 slides.
    EXPECT_EQ(hidden, 443u);
    EXPECT_EQ(doc.slides.size() - hidden, 139u);
    for (std::size_t shown : {kTitlePreview, kTitle, kSecondMenuPreview, kSecondMenu})
        EXPECT_FALSE(doc.slides[shown - 1].hidden());

    // Hyperlink records, and the document summary's list beside them.
    ASSERT_EQ(doc.objects.hyperlinks.size(), 1919u);
    ASSERT_EQ(doc.hyperlinkList.size(), doc.objects.hyperlinks.size());
    // Slide links, all in the full form, jumps to the first and to the next
    // slide, web links; every record agrees with the list.
    const HyperlinkCensus links = countHyperlinks(doc);
    EXPECT_EQ(links.toFirst + links.toNext, 374u);
    // 1510 slide links, 374 jumps to the first or next slide and 35 web links add up to the 1919
    // records.
    EXPECT_EQ(links, (HyperlinkCensus{1510, 0, links.toFirst, links.toNext, 35, {}}));

    // Clips: one at most a slide, all linked, 66 files.
    EXPECT_EQ(doc.objects.clips.size(), 318u);
    std::set<std::u16string> files;
    for (const pptreader::MediaClip& clip : doc.objects.clips) files.insert(clip.path);
    EXPECT_EQ(files.size(), 66u);
    std::size_t slidesWithClip = 0;
    for (const pptreader::Slide& slide : doc.slides) {
        std::size_t clips = 0;
        for (const pptreader::Shape& shape : slide.shapes)
            if (shape.exObjIdRef && doc.objects.clip(*shape.exObjIdRef)) {
                ++clips;
                EXPECT_TRUE(shape.startsClipWithSlide());
            }
        // At most one clip per slide, and 318 clips in all, so 318 different slides carry a clip.
        EXPECT_LE(clips, 1u);
        slidesWithClip += clips;
    }
    EXPECT_EQ(slidesWithClip, 318u);

    // Picture slots: one empty, the clips' icon, eight metafiles.
    std::size_t empty = 0, png = 0, wmf = 0;
    for (const pptreader::PictureSlot& slot : doc.pictures) {
        if (slot.empty()) ++empty;
        if (slot.fbse.btWin32 == formats::ppt::BlipType::Png) {
            ++png;
            // The single PNG is the clips' icon, referenced once per clip.
            EXPECT_EQ(slot.fbse.cRef, 318u);
        }
        if (slot.fbse.btWin32 == formats::ppt::BlipType::Wmf) {
            ++wmf;
            EXPECT_EQ(slot.fbse.cRef, 1u);
        }
    }
    EXPECT_EQ(empty, 1u);
    EXPECT_EQ(png, 1u);
    EXPECT_EQ(wmf, 8u);

    // The document summary counts the same.
    ASSERT_TRUE(doc.documentSummary.has_value());
    const ole::StoredSection* summary = doc.documentSummary->section(ole::FMTID_DocSummaryInformation);
    ASSERT_NE(summary, nullptr);
    // The summary's counts must match the document: 582 slides, 443 hidden and 318 clips, as
    // counted above.
    const std::pair<std::uint32_t, std::int64_t> counts[] = {{7 /* slides */, 582}, {8 /* notes */, 0},
                                                            {9 /* hidden slides */, 443}, {10 /* clips */, 318}};
    for (const auto& [id, count] : counts) {
        const ole::StoredProperty* property = summary->find(id);
        ASSERT_NE(property, nullptr) << "property " << id;
        EXPECT_EQ(*property->value.integer(), count) << "property " << id;
    }

    // Eight embedded objects, each with the PowerPoint.Slide.8 identifier and compressed storage.
    ASSERT_EQ(doc.objects.embeds.size(), 8u);
    for (const pptreader::OleEmbed& embed : doc.objects.embeds) {
        EXPECT_EQ(embed.progId, u"PowerPoint.Slide.8");
        EXPECT_TRUE(embed.storageCompressed);
    }
}

}  // namespace
}  // namespace fg::testing
