#include "tools/listening_test/PageParts.h"
#include "tools/listening_test/Sections.h"
#include "tools/listening_test/TestPages.h"

namespace fg::tools::listening_test {

using namespace order;

namespace {

// The one penalty question whose stray clicks go to the first slide, not
// to its catcher page.
constexpr int kPenaltyWithClickArea = 21;
// The one analysis page that shows no heading.
constexpr int kAnalysisWithoutHeading = kOddPenalty;

// The question number that main block `block` asks.
int mainNumber(std::size_t block) {
    return block < static_cast<std::size_t>(kFirstVariants) ? kFirstNumber
                                                            : kFirstNumber - static_cast<int>(block) + kFirstVariants - 1;
}

Position mainQuestionNumbered(int number, int variant = 1) { return mainQuestion(mainBlockIndex(number, variant)); }

// Where a right answer on question `number` continues: one lower.
Position afterRightAnswer(int number) { return number == 1 ? kCongratulations : mainQuestionNumbered(number - 1); }

// Where "Штраф" on the analysis of penalty question `number` leads: two
// higher, into the main series while it has that number.
Position penaltyAfterPenalty(int number) {
    if (number + 2 < kFirstNumber) return mainQuestionNumbered(number + 2);
    if (number + 2 == kFirstNumber) return mainQuestionNumbered(kFirstNumber, kFirstVariants);
    return penaltyQuestion(number + 2);
}

void placeMainSeries(Deck& deck, const QuestionBank& bank) {
    for (std::size_t block = 0; block < kMainBlocks; ++block) {
        const int number = mainNumber(block);
        const SentenceItem& item = bank.items[bank.main[block]];
        deck.place(mainQuestion(block), questionPage(deck, number, item, {goTo(mainCorrect(block)), goTo(mainWrong(block))},
                                                     goTo(kTitlePreview)));
        deck.place(mainTimeOut(block), timeOutPage(mainQuestion(block)));
        deck.place(mainCorrect(block),
                   solutionPage(deck, Solution::Correct, number, item, goTo(afterRightAnswer(number))));
        deck.place(mainCorrect(block) + 1, catcherPage());

        deck.place(mainWrong(block), wrongPage(mainWrong(block), mainAnalysis(block)));
        deck.place(mainAnalysis(block),
                   solutionPage(deck, Solution::Analysis, number, item, goTo(penaltyQuestion(number + 2))));
        deck.place(mainAnalysis(block) + 1, catcherPage());
    }
    deck.place(kCongratulations, congratulationsPage(deck, kCongratulations));
    deck.place(kCongratulationsCatcher, catcherPage());
}

void placePenaltySeries(Deck& deck, const QuestionBank& bank) {
    for (int number = kFirstPenalty; number <= kLastFullPenalty; ++number) {
        const SentenceItem& item = bank.penaltyItem(number);
        const Position block = penaltyBlock(number);
        // Penalty 30 has no wrong pages of its own: it borrows those of
        // question 30's third variant, which lead on to penalty 32.
        const Position wrong = number == kLastFullPenalty ? mainWrong(mainBlockIndex(kFirstNumber, kFirstVariants))
                                                          : penaltyWrong(number);
        std::optional<model::ClickAction> beside;
        if (number == kPenaltyWithClickArea) beside = goTo(kTitlePreview);
        deck.place(block, questionPage(deck, number, item, {goTo(penaltyCorrect(number)), goTo(wrong)}, beside));
        deck.place(block + 1, catcherPage());
        deck.place(penaltyCorrect(number),
                   solutionPage(deck, Solution::Correct, number, item, goTo(afterRightAnswer(number))));
        if (number == kLastFullPenalty) {
            deck.place(penaltyCorrect(number) + 1, catcherPage());
            continue;
        }
        if (number != kOddPenalty) deck.place(penaltyCorrect(number) + 1, catcherPage());
        deck.place(penaltyWrong(number), wrongPage(penaltyWrong(number), penaltyAnalysis(number)));
        deck.place(penaltyAnalysis(number),
                   solutionPage(deck,
                                number == kAnalysisWithoutHeading ? Solution::AnalysisWithoutHeading : Solution::Analysis,
                                number, item, goTo(penaltyAfterPenalty(number))));
    }
    // 31 and 32: a right answer on 32 leads to 31, on 31 to the first
    // variant of 30; a wrong answer on either ends the test.
    for (int number = kLastFullPenalty + 1; number <= kTopPenalty; ++number) {
        const SentenceItem& item = bank.penaltyItem(number);
        const Position next = number == kTopPenalty ? penaltyQuestion(number - 1) : mainQuestionNumbered(kFirstNumber);
        deck.place(penaltyQuestion(number),
                   questionPage(deck, number, item, {goTo(penaltyCorrect(number)), goTo(kFinalWrong)}, std::nullopt));
        deck.place(penaltyCorrect(number), solutionPage(deck, Solution::Correct, number, item, goTo(next)));
        deck.place(penaltyCorrect(number) + 1, catcherPage());
    }
    deck.place(kFinalWrong, finalWrongPage(kFinalWrong));
    deck.place(kFinalCatcher, catcherPage());
}

}  // namespace

void placeTimedTest(Deck& deck, const QuestionBank& bank) {
    placeMainSeries(deck, bank);
    placePenaltySeries(deck, bank);
}

}  // namespace fg::tools::listening_test
