#pragma once
// Where each section of the listening test stands in its slide list.
// Positions count from 1, as the show numbers its slides; every section's
// first position follows from the sizes of the sections before it.

#include <cstddef>

namespace fg::tools::listening_test::order {

using Position = std::size_t;

inline constexpr std::size_t kMenuFrames = 8;
inline constexpr std::size_t kAssignmentFrames = 20;
inline constexpr std::size_t kBankSize = 32;
// The main series asks questions 30 (in three variants) down to 1.
inline constexpr int kFirstNumber = 30;
inline constexpr int kFirstVariants = 3;
inline constexpr std::size_t kMainBlocks = kBankSize;
// Question page, time-out page, correct page, catcher page.
inline constexpr std::size_t kMainBlockSize = 4;
// Wrong page, analysis page, catcher page.
inline constexpr std::size_t kWrongBlockSize = 3;
// Preview, page, catcher page: the update, tenses and advice pages.
inline constexpr std::size_t kInfoBlockSize = 3;
inline constexpr std::size_t kInfoPages = 3;
// A drill: its preview, then a task page and a say-after page per item.
inline constexpr std::size_t kDrillSize = 1 + 2 * kBankSize;
inline constexpr std::size_t kOralCatchers = 4;
// The penalty series asks 3 to 32: blocks of question page, catcher page,
// correct page, catcher page, wrong page, analysis page, with exceptions.
inline constexpr int kFirstPenalty = 3;
inline constexpr int kOddPenalty = 24;  // lacks its second catcher page
inline constexpr int kLastFullPenalty = 30;  // its first four slides only
inline constexpr int kTopPenalty = 32;
inline constexpr std::size_t kTopPenaltyBlockSize = 3;  // question, correct, catcher page

constexpr std::size_t penaltyBlockSize(int number) {
    if (number == kOddPenalty) return 5;
    if (number == kLastFullPenalty) return 4;
    if (number > kLastFullPenalty) return kTopPenaltyBlockSize;
    return 6;
}

inline constexpr Position kTitlePreview = 1;
inline constexpr Position kTitle = kTitlePreview + 1;
inline constexpr Position kTitleCatcher = kTitle + 1;
inline constexpr Position kMenu = kTitleCatcher + 1;
inline constexpr Position kMenuCatcher = kMenu + kMenuFrames;
inline constexpr Position kContact = kMenuCatcher + 1;
inline constexpr Position kPreparation = kContact + 1;
// Where the time-out pages send a click beside their button.
inline constexpr Position kTimeOutCatcher = kPreparation + 1;
inline constexpr Position kAssignmentPreview = kTimeOutCatcher + 1;
inline constexpr Position kAssignment = kAssignmentPreview + 1;
inline constexpr Position kAssignmentCatcher = kAssignment + kAssignmentFrames;
inline constexpr Position kMainSeries = kAssignmentCatcher + 1;
inline constexpr Position kMainWrongs = kMainSeries + kMainBlocks * kMainBlockSize;
inline constexpr Position kCongratulations = kMainWrongs + kMainBlocks * kWrongBlockSize;
inline constexpr Position kCongratulationsCatcher = kCongratulations + 1;
inline constexpr Position kUpdatePreview = kCongratulationsCatcher + 1;
inline constexpr Position kTensesPreview = kUpdatePreview + kInfoBlockSize;
inline constexpr Position kAdvicePreview = kTensesPreview + kInfoBlockSize;
inline constexpr Position kWrittenDrill = kUpdatePreview + kInfoPages * kInfoBlockSize;
inline constexpr Position kWrittenCatcher = kWrittenDrill + kDrillSize;
inline constexpr Position kOralDrill = kWrittenCatcher + 1;
inline constexpr Position kOralCatcherRow = kOralDrill + kDrillSize;
inline constexpr Position kPenaltySeries = kOralCatcherRow + kOralCatchers;

// The first slide of penalty block `number` (3 to 32).
constexpr Position penaltyBlock(int number) {
    Position position = kPenaltySeries;
    for (int n = kFirstPenalty; n < number; ++n) position += penaltyBlockSize(n);
    return position;
}

inline constexpr Position kFinalWrong = penaltyBlock(kTopPenalty) + kTopPenaltyBlockSize;
inline constexpr Position kFinalCatcher = kFinalWrong + 1;
inline constexpr Position kSecondMenuPreview = kFinalCatcher + 1;
inline constexpr Position kSecondMenu = kSecondMenuPreview + 1;
inline constexpr std::size_t kSlideCount = kSecondMenu;

// The main series' blocks in order: 30 in its variants 1 to 3, then 29 to 1.
constexpr std::size_t mainBlockIndex(int number, int variant = 1) {
    return number == kFirstNumber ? static_cast<std::size_t>(variant - 1)
                                  : static_cast<std::size_t>(kFirstVariants + kFirstNumber - 1 - number);
}
constexpr Position mainQuestion(std::size_t block) { return kMainSeries + block * kMainBlockSize; }
constexpr Position mainTimeOut(std::size_t block) { return mainQuestion(block) + 1; }
constexpr Position mainCorrect(std::size_t block) { return mainQuestion(block) + 2; }
constexpr Position mainWrong(std::size_t block) { return kMainWrongs + block * kWrongBlockSize; }
constexpr Position mainAnalysis(std::size_t block) { return mainWrong(block) + 1; }

constexpr Position penaltyQuestion(int number) { return penaltyBlock(number); }
constexpr Position penaltyCorrect(int number) { return penaltyBlock(number) + (number > kLastFullPenalty ? 1 : 2); }
// Blocks 3 to 29 only: 30 borrows the pages of question 30's third variant,
// 31 and 32 share the final wrong page.
constexpr Position penaltyWrong(int number) { return penaltyBlock(number) + penaltyBlockSize(number) - 2; }
constexpr Position penaltyAnalysis(int number) { return penaltyBlock(number) + penaltyBlockSize(number) - 1; }

constexpr Position writtenTask(std::size_t task) { return kWrittenDrill + 1 + 2 * task; }
constexpr Position writtenSayAfter(std::size_t task) { return writtenTask(task) + 1; }
constexpr Position oralTask(std::size_t task) { return kOralDrill + 1 + 2 * task; }
constexpr Position oralSayAfter(std::size_t task) { return oralTask(task) + 1; }

}  // namespace fg::tools::listening_test::order
