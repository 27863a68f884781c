// The test's paths followed on the built document: right and wrong answers,
// penalties, time-outs, the assignment's choice of the first question, the
// catcher pages and the drills.

#include "BuiltListeningTest.h"
#include "ShowWalker.h"

#include <gtest/gtest.h>

#include <deque>

namespace fg::tools::listening_test {
namespace {

using model::ActionButton;
using namespace order;

const ShowWalker& walker() {
    static const ShowWalker walker(builtListeningTest().document);
    return walker;
}

const SentenceItem& mainItem(int number, int variant = 1) {
    return repositoryBank().items[repositoryBank().main[mainBlockIndex(number, variant)]];
}
Position mainAt(int number, int variant = 1) { return mainQuestion(mainBlockIndex(number, variant)); }

// A right answer and the correct page's forward button.
Position rightMain(Position question, int number, int variant = 1) {
    return walker().press(walker().answer(question, mainItem(number, variant), true), ActionButton::Forward);
}
Position rightPenalty(int number) {
    return walker().press(walker().answer(penaltyQuestion(number), repositoryBank().penaltyItem(number), true),
                          ActionButton::Forward);
}
// A wrong answer, the wrong page's button and the analysis page's "Штраф".
Position wrongThenPenalty(Position question, const SentenceItem& item) {
    const Position wrong = walker().answer(question, item, false);
    return walker().press(walker().press(wrong, ActionButton::Home), ActionButton::Forward);
}

TEST(Transitions, ThirtyRightAnswersFromEachFirstQuestionEndInCongratulations) {
    for (int variant = 1; variant <= kFirstVariants; ++variant) {
        Position at = rightMain(mainAt(kFirstNumber, variant), kFirstNumber, variant);
        for (int number = kFirstNumber - 1; number >= 1; --number) {
            ASSERT_EQ(at, mainAt(number)) << "variant " << variant;
            at = rightMain(at, number);
        }
        EXPECT_EQ(at, kCongratulations);
    }
}

TEST(Transitions, WrongAnswersCostTwoQuestions) {
    // The worked example: question 14 (slide 110), wrong, penalty 16 (slide 486).
    const Position penalty = wrongThenPenalty(110, mainItem(14));
    EXPECT_EQ(penalty, 486u);
    EXPECT_EQ(rightPenalty(16), 106u);
    EXPECT_EQ(wrongThenPenalty(penalty, repositoryBank().penaltyItem(16)), mainAt(18));
    // At the bottom: question 1 to penalty 3, and back to question 2.
    EXPECT_EQ(wrongThenPenalty(mainAt(1), mainItem(1)), penaltyQuestion(3));
    EXPECT_EQ(rightPenalty(3), mainAt(2));
    // At the top: 28 leads to the third variant of 30, 29 to penalty 31.
    EXPECT_EQ(wrongThenPenalty(penaltyQuestion(28), repositoryBank().penaltyItem(28)), mainAt(30, 3));
    EXPECT_EQ(wrongThenPenalty(penaltyQuestion(29), repositoryBank().penaltyItem(29)), penaltyQuestion(31));
    // Penalty 30 borrows the wrong pages of the third variant of 30.
    EXPECT_EQ(wrongThenPenalty(penaltyQuestion(30), repositoryBank().penaltyItem(30)), penaltyQuestion(32));
    for (int variant = 1; variant <= kFirstVariants; ++variant)
        EXPECT_EQ(wrongThenPenalty(mainAt(30, variant), mainItem(30, variant)), penaltyQuestion(32));
    EXPECT_EQ(rightPenalty(32), penaltyQuestion(31));
    EXPECT_EQ(rightPenalty(31), mainAt(30, 1));
}

TEST(Transitions, WrongAnswerAtTheTopEndsTheTest) {
    for (int number : {31, 32}) {
        const Position wrong = walker().answer(penaltyQuestion(number), repositoryBank().penaltyItem(number), false);
        ASSERT_EQ(wrong, kFinalWrong);
        EXPECT_EQ(walker().click(wrong, 100, 100), kFinalWrong);
        const Position contact = walker().press(wrong, ActionButton::Home);
        EXPECT_EQ(contact, kContact);
        EXPECT_TRUE(walker().slide(contact).advance.automatic);
        EXPECT_EQ(walker().advance(contact), kPreparation);
    }
}

TEST(Transitions, StrayClicksKeysAndTimeOuts) {
    const Position question = mainAt(14);
    // Left alone, or an advance key: the time-out page; "Back" asks again.
    const Position timeOut = walker().advance(question);
    EXPECT_EQ(timeOut, question + 1);
    EXPECT_EQ(walker().press(timeOut, ActionButton::Return), question);
    EXPECT_EQ(walker().click(timeOut, 100, 4200), kTimeOutCatcher);
    // Beside the answers (the top line) of a main question: the first slide.
    EXPECT_EQ(walker().click(question, 2880, 300), 1u);
    // On a penalty question: the following catcher page, but on 21.
    EXPECT_EQ(walker().click(penaltyQuestion(20), 2880, 300), penaltyQuestion(20) + 1);
    EXPECT_EQ(walker().click(penaltyQuestion(21), 2880, 300), 1u);
    // A wrong page stays.
    const Position wrong = walker().answer(question, mainItem(14), false);
    EXPECT_EQ(walker().click(wrong, 100, 100), wrong);
    // An advance key on the correct page of 24 shows its wrong page.
    EXPECT_EQ(walker().advance(penaltyCorrect(24)), penaltyWrong(24));
}

TEST(Transitions, CatcherPagesReturnToTheStartAndChain) {
    const Position catcher = mainCorrect(mainBlockIndex(14)) + 1;
    EXPECT_FALSE(walker().slide(catcher).hidden);
    EXPECT_EQ(walker().click(catcher, 2880, 2160), 1u);
    EXPECT_EQ(walker().press(catcher, ActionButton::Home), 1u);
    EXPECT_EQ(walker().advance(catcher), mainCorrect(mainBlockIndex(13)) + 1);  // the next shown slide
    EXPECT_EQ(walker().advance(kFinalCatcher), kSecondMenuPreview);
    EXPECT_EQ(walker().advance(kSecondMenu), ShowWalker::kShowEnds);
    // The assignment's catcher keeps the click and restarts the assignment.
    EXPECT_EQ(walker().click(kAssignmentCatcher, 2880, 2160), kAssignmentCatcher);
    EXPECT_EQ(walker().press(kAssignmentCatcher, ActionButton::Home), kAssignmentPreview);
}

TEST(Transitions, TheAssignmentFrameTakingTheClickPicksTheFirstQuestion) {
    for (std::size_t frame = 1; frame <= kAssignmentFrames; ++frame) {
        const int variant = static_cast<int>((frame - 1) % 3) + 1;
        EXPECT_EQ(walker().press(kAssignment + frame - 1, ActionButton::Forward), mainAt(30, variant)) << frame;
    }
    EXPECT_EQ(walker().advance(kAssignmentPreview), kAssignment);
    EXPECT_FALSE(walker().slide(kAssignment + kAssignmentFrames - 1).advance.automatic);
}

TEST(Transitions, StartMenusAndDrills) {
    EXPECT_EQ(walker().advance(1), kTitle);
    EXPECT_EQ(walker().press(kTitle, ActionButton::Forward), kMenu);
    EXPECT_EQ(walker().click(kTitle, 2880, 2000), kTitleCatcher);
    for (std::size_t frame = 0; frame + 1 < kMenuFrames; ++frame) EXPECT_EQ(walker().advance(kMenu + frame), kMenu + frame + 1);
    EXPECT_EQ(walker().press(kPreparation, ActionButton::Return), kMenu);
    // The oral drill left alone runs over every task and rests on its last page.
    Position at = walker().advance(kOralDrill);
    for (std::size_t task = 0; task < kBankSize; ++task) {
        ASSERT_EQ(at, oralTask(task));
        at = walker().advance(walker().advance(at));
    }
    EXPECT_FALSE(walker().slide(oralSayAfter(kBankSize - 1)).advance.automatic);
    EXPECT_EQ(walker().press(oralSayAfter(kBankSize - 1), ActionButton::Return), kWrittenDrill);
    EXPECT_EQ(walker().click(kOralDrill, 100, 100), kWrittenDrill);
    // The written drill: "Проверка" shows the say-after page, whose button the next task.
    EXPECT_EQ(walker().click(writtenTask(0), 100, 2000), kWrittenDrill);
    EXPECT_EQ(walker().click(writtenTask(1), 100, 2000), writtenSayAfter(1));
    EXPECT_EQ(walker().press(writtenSayAfter(1), ActionButton::Forward), writtenTask(2));
    EXPECT_EQ(walker().press(writtenSayAfter(kBankSize - 1), ActionButton::Return), kWrittenDrill);
}

TEST(Transitions, EverySlideCanBeReachedFromTheFirst) {
    const std::size_t count = builtListeningTest().document.slides.size();
    std::vector<bool> seen(count + 1, false);
    std::deque<Position> queue{1};
    seen[1] = true;
    while (!queue.empty()) {
        const Position at = queue.front();
        queue.pop_front();
        for (Position next : walker().successors(at))
            if (!seen.at(next)) {
                seen[next] = true;
                queue.push_back(next);
            }
    }
    for (Position position = 1; position <= count; ++position) EXPECT_TRUE(seen[position]) << "slide " << position;
}

}  // namespace
}  // namespace fg::tools::listening_test
