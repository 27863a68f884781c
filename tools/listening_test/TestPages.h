#pragma once
// The pages of the timed test: question, time-out, correct and analysis,
// wrong, final wrong and congratulations pages. Where each leads is the
// caller's: the transition table lives in one place.

#include "tools/listening_test/Deck.h"
#include "tools/listening_test/QuestionBank.h"

#include <optional>

namespace fg::tools::listening_test {

struct Answers {
    model::ClickAction right;
    model::ClickAction wrong;
};

// Four answer buttons over the whole width, the item's Russian recording,
// and, when `beside` is given, a click area under the buttons.
model::Slide questionPage(Deck& deck, int number, const SentenceItem& item, const Answers& answers,
                          std::optional<model::ClickAction> beside);
// The yellow page that a question left alone gives way to.
model::Slide timeOutPage(order::Position question);

enum class Solution { Correct, Analysis, AnalysisWithoutHeading };
// The right sentence with its verb forms and their codes and the English
// recording; a home button to the first slide and a forward button.
model::Slide solutionPage(Deck& deck, Solution kind, int number, const SentenceItem& item, model::ClickAction forward);
// The yellow page after a wrong answer; a click beside its button stays.
model::Slide wrongPage(order::Position self, order::Position analysis);
model::Slide finalWrongPage(order::Position self);
model::Slide congratulationsPage(Deck& deck, order::Position self);

}  // namespace fg::tools::listening_test
