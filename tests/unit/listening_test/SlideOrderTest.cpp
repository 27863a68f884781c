// The sections' positions, computed from their sizes, against the slide
// order the test is authored to.

#include "tools/listening_test/SlideOrder.h"

#include <gtest/gtest.h>

namespace fg::tools::listening_test {
namespace {

using namespace order;

// One row of the table: a label for the failure message, the position the order computes, and the
// slide number it must equal.
struct Place {
    const char* what;
    Position computed;
    Position expected;
};

TEST(SlideOrder, SectionsStandWhereTheOrderPutsThem) {
    // The numbers follow the block sizes. Main question 30's third variant at 46 is 38 plus two
    // blocks of four, and 29 follows at 50. Penalty 16 at 486 is 408 plus 13 blocks of six.
    // Question 1's wrong page at 166 plus 3 times 31 is 259, its analysis page is 260, and the
    // catcher after them is 261.
    const Place places[] = {
        {"title page", kTitle, 2},
        {"menu", kMenu, 4},
        {"menu's catcher page", kMenuCatcher, 12},
        {"contact page", kContact, 13},
        {"preparation menu", kPreparation, 14},
        {"time-outs' catcher page", kTimeOutCatcher, 15},
        {"assignment preview", kAssignmentPreview, 16},
        {"assignment", kAssignment, 17},
        {"assignment's catcher page", kAssignmentCatcher, 37},
        {"main series", kMainSeries, 38},
        {"main series' wrong answers", kMainWrongs, 166},
        {"congratulations page", kCongratulations, 262},
        {"update preview", kUpdatePreview, 264},
        {"tenses preview", kTensesPreview, 267},
        {"advice preview", kAdvicePreview, 270},
        {"written drill", kWrittenDrill, 273},
        {"written drill's last page", writtenSayAfter(kBankSize - 1), 337},
        {"catcher after the written drill", kWrittenCatcher, 338},
        {"oral drill", kOralDrill, 339},
        {"oral drill's last page", oralSayAfter(kBankSize - 1), 403},
        {"four catcher pages", kOralCatcherRow, 404},
        {"penalty series", kPenaltySeries, 408},
        {"penalty question 16", penaltyQuestion(16), 486},
        {"penalty block 30's last slide", penaltyBlock(30) + 3, 572},
        {"penalty question 31", penaltyQuestion(31), 573},
        {"penalty question 32", penaltyQuestion(32), 576},
        {"final wrong page", kFinalWrong, 579},
        {"last catcher page", kFinalCatcher, 580},
        {"second menu's preview", kSecondMenuPreview, 581},
        {"second menu", kSecondMenu, 582},
        {"main question 30, third variant", mainQuestion(mainBlockIndex(30, 3)), 46},
        {"main question 29", mainQuestion(mainBlockIndex(29)), 50},
        {"main question 15", mainQuestion(mainBlockIndex(15)), 106},
        {"main question 14", mainQuestion(mainBlockIndex(14)), 110},
        {"main question 13", mainQuestion(mainBlockIndex(13)), 114},
        {"main question 1's catcher page", mainCorrect(mainBlockIndex(1)) + 1, 165},
        {"main question 1's wrong answer catcher page", mainAnalysis(mainBlockIndex(1)) + 1, 261},
    };
    // Every mismatch is reported under its label; the loop does not stop at the first one.
    for (const Place& place : places) EXPECT_EQ(place.computed, place.expected) << place.what;
    // The second menu stands at 582 as well, so it must be the last slide.
    EXPECT_EQ(kSlideCount, 582u);
}

}  // namespace
}  // namespace fg::tools::listening_test
