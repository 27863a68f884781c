#pragma once
// The listening test's question bank: 32 sentence items, each a Russian
// sentence (heard, never shown) with four English renderings of which one is
// right, the two recordings, and the verb forms of the right sentence with
// their tense codes; and the orders in which the test and its drills ask
// the items. Read from the readable bank file at build time.

#include "formats/core/Result.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace fg::tools::listening_test {

struct VerbForm {
    std::u16string form;  // as the sentence spells it, e.g. "do … say?"
    std::u16string code;  // tense and usage case, e.g. "3 1"; a single number outside the five tenses
};

struct SentenceItem {
    std::u16string key;  // the main question it serves: "14", "30-2"
    std::u16string russian;
    std::u16string russianRecording;  // file name in the sound folder
    // As the answer buttons show them, top to bottom; '\n' breaks a line.
    std::array<std::u16string, 4> english;
    std::size_t right = 0;
    std::u16string englishRecording;
    std::vector<VerbForm> forms;

    const std::u16string& rightSentence() const { return english[right]; }
};

struct OralTask {
    std::size_t item = 0;
    unsigned taskSeconds = 0;    // the task page's time to speak
    unsigned repeatSeconds = 0;  // the say-after page's time
};

struct QuestionBank {
    std::vector<SentenceItem> items;
    // Indices into `items`. The main series in block order: question 30 in
    // its three variants, then 29 down to 1.
    std::vector<std::size_t> main;
    // Penalty questions 3 to 32.
    std::vector<std::size_t> penalty;
    std::vector<std::size_t> written;
    std::vector<OralTask> oral;

    // The item of penalty question `number` (3 to 32).
    const SentenceItem& penaltyItem(int number) const;
};

// Reads and checks the bank file: 32 items, every order complete and naming
// known items, each penalty question on another item than the main
// questions it follows and leads to.
formats::Result<QuestionBank> parseQuestionBank(std::span<const std::byte> json);
formats::Result<QuestionBank> loadQuestionBank(const std::string& path);

}  // namespace fg::tools::listening_test
