#pragma once
// The sections of the listening test, each placing its slides at the
// positions of the slide order. The previews are placed last, once the
// slides they copy are there.
//
// Every action but a clip's is one hyperlink record of the document, and on
// a page with a click area each text box repeats the area's action, so the
// pages' texts decide how many records there are. They are laid out for
// 1,510 slide links, 374 jumps and 35 web links:
//  - jumps: the home buttons of the correct, analysis and drill pages go to
//    the first slide (249), the drills' forward and "Проверка" buttons to the
//    next slide (125); every other link names its slide, the first one too;
//  - texts that repeat an area's action: two on a catcher, wrong, assignment
//    and congratulations page; three on the title and the final wrong page;
//    one, of two paragraphs, on a time-out, update, tenses and advice page;
//    the instruction line of a question page with an area and of the first
//    written task; the instruction and the footer band of the first oral task;
//  - the number boxes, the yellow headings and the code boxes repeat nothing.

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
