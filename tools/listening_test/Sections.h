#pragma once
// The sections of the listening test, each placing its slides at the
// positions of the slide order. The previews are placed last, once the
// slides they copy are there.

#include "tools/listening_test/Deck.h"
#include "tools/listening_test/QuestionBank.h"

namespace fg::tools::listening_test {

// A catcher page: a black page that sends every click back to the first
// slide and otherwise moves on to the next catcher page after a minute.
model::Slide catcherPage();
// Title page, its catcher page, the menu's eight frames, the contact page,
// the preparation menu, the time-outs' catcher page and the second menu.
void placeTitleAndMenus(Deck& deck);
// The twenty assignment frames and the assignment's catcher page.
void placeAssignment(Deck& deck);
// The main and the penalty series with their correct, wrong and analysis
// pages, the congratulations page and the final wrong page.
void placeTimedTest(Deck& deck, const QuestionBank& bank);
// The written and the oral drill.
void placeDrills(Deck& deck, const QuestionBank& bank);
// The update, tenses and advice pages.
void placeInfoPages(Deck& deck);

}  // namespace fg::tools::listening_test
