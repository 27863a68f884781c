/*
 * Builds the update, tenses and advice pages from a static table. Each page goes one position
 * after its preview, and a catcher page goes two after. On each page, a full-slide click area and
 * the advice text lead back to the preview. The page also has a looping song, a web button to the
 * site's page, and then the table's extra buttons. placeInfoPages needs the two positions after
 * each preview to be free for it.
 */
#include "tools/listening_test/FixedTexts.h"
#include "tools/listening_test/PageParts.h"
#include "tools/listening_test/Sections.h"

namespace fg::tools::listening_test {

using model::ActionButton;
using namespace order;

namespace {

// An extra button under the web button; target is an order position, turned into a link by goTo.
struct InfoButton {
    ActionButton type;
    model::Rect bounds;
    const char16_t* label;
    Position target;
};

// The update, tenses and advice pages: each stands after its preview and
// before a catcher page, and differs in its advice, web page and buttons.
struct InfoPage {
    // The page is placed at preview + 1 and its catcher at preview + 2.
    Position preview;
    std::vector<std::u16string> advice;  // English, then Russian
    const char16_t* webLabel;
    const char16_t* webPage;
    std::vector<InfoButton> buttons;
};

// The table is built once, on the first call, and shared after that.
const std::vector<InfoPage>& infoPages() {
    static const std::vector<InfoPage> pages = {
        {kUpdatePreview,
         {u"The tenses do not stand still, and neither does this test: update it every month!",
          u"Времена не стоят на месте, и этот тест тоже: обновляйте его каждый месяц!"},
         u"Обновить данный тест можно здесь:",
         texts::kUpdatePage,
         {{ActionButton::Home, box(2160, 3312, 1440, 720), u"Go home!", kTitlePreview}}},
        {kTensesPreview,
         {u"First download the preliminary test on the five tenses and deal with “the Vudov Ezir”: then the moments "
          u"of the tenses will come easy.",
          u"Сначала скачайте предварительный тест на пять времён и разберитесь с “the Vudov Ezir”: тогда моменты "
          u"времён дадутся легко."},
         u"Обновить данный тест можно здесь:",
         texts::kTensesTestPage,
         {{ActionButton::Home, box(1872, 3312, 2016, 720), u"Back to the menu!", kMenu}}},
        {kAdvicePreview,
         {u"It is the course only, not a teacher, that leads you to success.",
          u"К успеху ведёт курс, а не преподаватель."},
         u"You can make sure of it right here!",
         texts::kTuitionPage,
         {{ActionButton::Return, box(576, 3312, 1440, 720), texts::kAuthorOne, kTitlePreview},
          {ActionButton::Return, box(3744, 3312, 1440, 720), texts::kAuthorTwo, kTitlePreview}}},
    };
    return pages;
}

// The page waits with its song; a click beside its buttons shows its
// preview and so the page again.
model::Slide infoPage(Deck& deck, const InfoPage& info) {
    const model::CharacterStyle buttonText = style(kTahoma, 20, true);
    const model::ClickAction elsewhere = goTo(info.preview);
    // manual() stores no time, so the page stays until something is clicked.
    model::Slide slide = page(true, manual());
    slide.shapes = {
        clickArea(elsewhere),
        deck.clip(texts::kLoopingSong, true, kSongCorner),
        textBox(box(288, 288, 5184, 1872), paragraphs(info.advice, style(kTimes, 24, true)), elsewhere),
        button(ActionButton::Blank, box(864, 2304, 4032, 720), colour::kGrey, paragraphs({info.webLabel}, buttonText),
               model::ClickAction::web(std::u16string(texts::kSite) + info.webPage)),
    };
    // The extra buttons come after the web button in the shape list.
    for (const InfoButton& extra : info.buttons)
        slide.shapes.push_back(
            button(extra.type, extra.bounds, colour::kGrey, paragraphs({extra.label}, buttonText), goTo(extra.target)));
    return slide;
}

}  // namespace

void placeInfoPages(Deck& deck) {
    for (const InfoPage& info : infoPages()) {
        // With kUpdatePreview as the preview, the page lands at kUpdatePreview + 1 and its catcher
        // at kUpdatePreview + 2.
        deck.place(info.preview + 1, infoPage(deck, info));
        deck.place(info.preview + 2, catcherPage());
    }
}

}  // namespace fg::tools::listening_test
