/*
 * Builds the slides that come before the test proper (title page, menu frames, contact page,
 * preparation menu, second menu) and the catcher page. placeTitleAndMenus then places each one at
 * its fixed position from `order`. Every slide starts from page() and gets a list of shapes whose
 * click actions are goTo jumps to other positions, so the navigation between pages lives in those
 * targets. The title page, preparation menu and second menu take the deck because they call
 * deck.clip for the looping song. catcherPage is also used by the timed test placement.
 */
#include "tools/listening_test/FixedTexts.h"
#include "tools/listening_test/PageParts.h"
#include "tools/listening_test/Sections.h"

#include <array>

namespace fg::tools::listening_test {

using model::ActionButton;
using namespace order;

namespace {

// Both styles are shared: kButtonText by the large grey title and menu buttons, kCornerText only
// by cornerButton.
const model::CharacterStyle kButtonText = style(kTahoma, 22, true);
const model::CharacterStyle kCornerText = style(kTahoma, 14, true);

// Chooses the slide corner for cornerButton: the Left values put the button at x 0 and the Top
// values at y 0, while the others push it flush against the opposite edge.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// The small yellow button that leads to the tenses page.
model::Shape cornerButton(Corner corner) {
    // The button is always 1008 by 720, so a right corner gives left = kSlideWidth - 1008 and a
    // bottom corner gives top = kSlideHeight - 720, leaving it touching both edges of its corner.
    constexpr int width = 1008, height = 720;
    const int left = corner == Corner::TopLeft || corner == Corner::BottomLeft ? 0 : model::kSlideWidth - width;
    const int top = corner == Corner::TopLeft || corner == Corner::TopRight ? 0 : model::kSlideHeight - height;
    return button(ActionButton::Blank, box(left, top, width, height), colour::kYellow,
                  paragraphs({u"Что такое\nмоменты 5\nзапутанных\nвремён:"}, kCornerText), goTo(kTensesPreview));
}

// Upper grey menu button, which leads to the contact page. Callers pass the Russian line, the only
// part that differs between the first menu frame, later frames and the second menu.
model::Shape gettingReady(std::u16string russian) {
    return button(ActionButton::Blank, box(1152, 144, 3456, 1080), colour::kGrey,
                  paragraphs({u"Getting ready\nfor the test", std::move(russian)}, kButtonText), goTo(kContact));
}

// Lower grey menu button, which leads to the assignment preview; the menus differ only in the
// Russian line they pass.
model::Shape doingTheTest(std::u16string russian) {
    return button(ActionButton::Blank, box(1152, 1368, 3456, 792), colour::kGrey,
                  paragraphs({u"Doing the test", std::move(russian)}, kButtonText), goTo(kAssignmentPreview));
}

model::Slide titlePage(Deck& deck) {
    // One shared action for the background click area and every text box: a click that misses the
    // three buttons jumps to the title's catcher page.
    const model::ClickAction elsewhere = goTo(kTitleCatcher);
    model::Slide slide = page(false, manual());
    slide.shapes = {
        clickArea(elsewhere),
        deck.clip(texts::kLoopingSong, true, kSongCorner),
        textBox(box(288, 144, 5184, 576), paragraphs({texts::kProduct}, style(kTimes, 40, true, colour::kRed)), elsewhere),
        textBox(box(288, 720, 5184, 1152),
                paragraphs({u"Blind Test 5: You Hear It, You Don’t See It!",
                            u"Five tricky English tenses for Russian speakers", std::u16string(u"by ") + texts::kAuthors},
                           style(kTimes, 28, true)),
                elsewhere),
        textBox(box(288, 1872, 5184, 864),
                paragraphs({u"Вы не увидите русский вариант предложения –\nвы только услышите его и переведёте на английский"},
                           style(kTimes, 24, false, colour::kNavy)),
                elsewhere),
        button(ActionButton::Forward, box(1872, 2880, 2016, 1008), colour::kGrey,
               paragraphs({u"Hit here and\nget going:\nuse the menu:"}, kButtonText), goTo(kMenu)),
        button(ActionButton::Information, box(288, 3168, 1296, 864), colour::kGrey,
               paragraphs({u"Update", u"Обновить"}, kButtonText), goTo(kUpdatePreview)),
        button(ActionButton::Information, box(4176, 3168, 1296, 864), colour::kGrey,
               paragraphs({u"Get it?", u"Понятно?"}, kButtonText), goTo(kAdvicePreview)),
    };
    return slide;
}

// The menu's frames move when seen one after another: the corner button
// jumps round the corners, and the line over the band changes names.
model::Slide menuFrame(std::size_t frame) {
    // Corner of the single button on each frame except the last, indexed by frame. With seven
    // entries, kMenuFrames may be at most eight. For example, frame 1 shows the button bottom
    // right and frame 6 top right.
    constexpr std::array kCorners = {Corner::TopLeft,     Corner::BottomRight, Corner::BottomLeft, Corner::TopRight,
                                     Corner::BottomRight, Corner::TopLeft,     Corner::TopRight};
    // Non-last frames advance after(3), so the menu appears to move. The last frame waits with
    // manual(60) and shows both top corner buttons instead of one taken from kCorners.
    const bool last = frame + 1 == kMenuFrames;
    model::Slide slide = page(true, last ? manual(60) : after(3));
    // Even frames show the course line over the band and odd frames the product line. Only frame 0
    // uses the shorter Russian text on the upper button. Both the line and the band lead to the
    // second menu's preview.
    slide.shapes = {
        gettingReady(frame == 0 ? u"подготовка к тесту" : u"письменная и устная подготовка к тесту"),
        doingTheTest(u"выполнение теста на время"),
        textBox(box(0, 2304, model::kSlideWidth, 432),
                paragraphs({frame % 2 == 0 ? texts::kCourseLine : texts::kProductLine}, style(kTimes, 24, true)),
                goTo(kSecondMenuPreview)),
        clickBox(box(0, 2736, model::kSlideWidth, 576), colour::kYellow,
                 paragraphs({u"MENU      MENU      MENU      MENU"}, style(kTahoma, 32, true)), goTo(kSecondMenuPreview)),
    };
    if (last) {
        slide.shapes.push_back(cornerButton(Corner::TopLeft));
        slide.shapes.push_back(cornerButton(Corner::TopRight));
    } else {
        slide.shapes.push_back(cornerButton(kCorners[frame]));
    }
    return slide;
}

// Shows the credits and contact lines with no click actions, and moves on by itself after(10).
model::Slide contactPage() {
    model::Slide slide = page(true, after(10));
    slide.shapes = {textBox(box(288, 432, 5184, 3456),
                            paragraphs({texts::kCourseRussian, texts::kProduct, texts::kAuthors, u"Moscow, Russia",
                                        texts::kTelephone},
                                       style(kTimes, 32, true)))};
    return slide;
}

// Offers a choice between the written and the oral drill; its return button goes back to the first
// menu frame at kMenu.
model::Slide preparationMenu(Deck& deck) {
    model::Slide slide = page(true, manual());
    slide.shapes = {
        deck.clip(texts::kLoopingSong, true, kSongCorner),
        button(ActionButton::Blank, box(1152, 432, 3456, 1008), colour::kGrey,
               paragraphs({u"To be done\nin a written form"}, kButtonText), goTo(kWrittenDrill)),
        button(ActionButton::Blank, box(1152, 1728, 3456, 1008), colour::kGrey,
               paragraphs({u"Practical assignment"}, kButtonText), goTo(kOralDrill)),
        button(ActionButton::Return, box(1584, 3024, 2592, 1008), colour::kGrey,
               paragraphs({u"Get back to the\nvery first\njump of the menu"}, kButtonText), goTo(kMenu)),
    };
    return slide;
}

model::Slide secondMenu(Deck& deck) {
    // Unlike the menu frames, this page never advances by itself, and its yellow band leads back
    // to kMenu rather than to the second menu's preview.
    model::Slide slide = page(false, manual());
    slide.shapes = {
        // Under the top-left corner button, which takes the corner itself.
        deck.clip(texts::kLoopingSong, true, box(0, 768, 192, 192)),
        gettingReady(u"письменная и устная подготовка к тесту"),
        doingTheTest(u"выполнение теста"),
        clickBox(box(0, 2736, model::kSlideWidth, 576), colour::kYellow,
                 paragraphs({texts::kCourseLine}, style(kTahoma, 28, true)), goTo(kMenu)),
        cornerButton(Corner::TopLeft),
        cornerButton(Corner::TopRight),
    };
    return slide;
}

}  // namespace

// Shown after a stray click. The full-slide black click area, both warnings and the red Home
// button all lead to the title preview, and after(60) the page moves on by itself.
model::Slide catcherPage() {
    const model::ClickAction toStart = goTo(kTitlePreview);
    const model::CharacterStyle white = style(kTahoma, 32, true, colour::kWhite);
    model::Slide slide = page(false, after(60));
    slide.shapes = {
        clickArea(toStart, colour::kBlack),
        textBox(box(288, 864, 5184, 864), paragraphs({u"One should press the keys only !!!"}, white), toStart),
        textBox(box(288, 1872, 5184, 864), paragraphs({u"Следует нажимать только на клавиши !!!"}, white), toStart),
        button(ActionButton::Home, box(2448, 3168, 864, 720), colour::kRed, {}, toStart),
    };
    return slide;
}

// Menu frames take the positions kMenu through kMenu + kMenuFrames - 1, one frame each, so `order`
// must keep that range free. Each catcher goes to its own named position.
void placeTitleAndMenus(Deck& deck) {
    deck.place(kTitle, titlePage(deck));
    deck.place(kTitleCatcher, catcherPage());
    for (std::size_t frame = 0; frame < kMenuFrames; ++frame) deck.place(kMenu + frame, menuFrame(frame));
    deck.place(kMenuCatcher, catcherPage());
    deck.place(kContact, contactPage());
    deck.place(kPreparation, preparationMenu(deck));
    deck.place(kTimeOutCatcher, catcherPage());
    deck.place(kSecondMenu, secondMenu(deck));
}

}  // namespace fg::tools::listening_test
