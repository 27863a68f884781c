#pragma once
// Where the listening test's pages stand in its slide list (numbered from
// 1), as the document lays them out: the sections in order, the main
// series in blocks of four, its wrong answers in triples, the penalty
// series in blocks of six.

#include <cstddef>
#include <cstdint>

namespace fg::testing::listening {

inline constexpr std::size_t kSlides = 582;
inline constexpr std::size_t kTitlePreview = 1;
inline constexpr std::size_t kTitle = 2;
inline constexpr std::size_t kFirstCatcher = 3;
inline constexpr std::size_t kMenuFirst = 4;
inline constexpr std::size_t kMenuFrames = 8;
inline constexpr std::size_t kContact = 13;
inline constexpr std::size_t kPreparation = 14;
inline constexpr std::size_t kTimeOutCatcher = 15;
inline constexpr std::size_t kAssignmentPreview = 16;
inline constexpr std::size_t kAssignmentFirst = 17;
inline constexpr std::size_t kAssignmentFrames = 20;
inline constexpr std::size_t kAssignmentCatcher = 37;
inline constexpr std::size_t kCongratulations = 262;
inline constexpr std::size_t kUpdatePreview = 264;
inline constexpr std::size_t kTensesPreview = 267;
inline constexpr std::size_t kAdvicePreview = 270;
inline constexpr std::size_t kWrittenPreview = 273;
inline constexpr std::size_t kOralPreview = 339;
inline constexpr std::size_t kFinalWrong = 579;
inline constexpr std::size_t kSecondMenuPreview = 581;
inline constexpr std::size_t kSecondMenu = 582;
inline constexpr int kTasks = 32;

// The main series' blocks: the three variants of question 30, then 29 to 1.
inline std::size_t mainBlock(int number, int variant = 1) {
    return number == 30 ? static_cast<std::size_t>(variant - 1) : static_cast<std::size_t>(32 - number);
}
inline std::size_t mainQuestion(int number, int variant = 1) { return 38 + 4 * mainBlock(number, variant); }
inline std::size_t timeOutPage(int number, int variant = 1) { return mainQuestion(number, variant) + 1; }
inline std::size_t correctPage(int number, int variant = 1) { return mainQuestion(number, variant) + 2; }
inline std::size_t mainCatcher(int number, int variant = 1) { return mainQuestion(number, variant) + 3; }
inline std::size_t wrongPage(int number, int variant = 1) { return 166 + 3 * mainBlock(number, variant); }
inline std::size_t analysisPage(int number, int variant = 1) { return wrongPage(number, variant) + 1; }

// Penalty blocks 3 to 30 of six slides (question, catcher, correct,
// catcher, wrong, analysis); block 24 lacks its second catcher, block 30
// ends after its second catcher; 31 and 32: question, correct, catcher.
inline std::size_t penaltyQuestion(int number) {
    if (number <= 24) return 408 + 6 * static_cast<std::size_t>(number - 3);
    if (number <= 30) return 539 + 6 * static_cast<std::size_t>(number - 25);
    return number == 31 ? 573 : 576;
}
inline std::size_t penaltyCorrect(int number) { return penaltyQuestion(number) + (number <= 30 ? 2 : 1); }
inline std::size_t penaltyWrong(int number) {
    if (number == 30) return wrongPage(30, 3);
    return penaltyQuestion(number) + (number == 24 ? 3 : 4);
}

inline std::size_t writtenTask(int task) { return kWrittenPreview + 1 + 2 * static_cast<std::size_t>(task - 1); }
inline std::size_t oralTask(int task) { return kOralPreview + 1 + 2 * static_cast<std::size_t>(task - 1); }

// The four answer buttons span the slide; the middle of button k (from 0).
inline constexpr std::int32_t kAnswerX = 2880;
inline constexpr std::int32_t answerY(int k) { return 672 + 912 * k + 456; }

// Action-button shape types.
inline constexpr std::uint16_t kHomeButton = 190;
inline constexpr std::uint16_t kForwardButton = 193;
inline constexpr std::uint16_t kReturnButton = 197;

}  // namespace fg::testing::listening
