/*
 * Builds the timed test's pages out of shared page parts. Each function returns one slide, and its
 * buttons and click areas carry actions the caller supplies or that come from slide-order
 * positions. questionPage, solutionPage and congratulationsPage take the Deck so it can create the
 * clip shapes for their recordings. The wrong and final wrong pages share yellowPage, whose click
 * area and text boxes all point back to the page itself, so a click anywhere but the button leaves
 * the user there.
 */
#include "tools/listening_test/TestPages.h"

#include "tools/listening_test/FixedTexts.h"
#include "tools/listening_test/PageParts.h"

namespace fg::tools::listening_test {

using model::ActionButton;
using namespace order;

namespace {

// The answer buttons: the full width, 912 units high, from 672 down.
constexpr int kAnswerTop = 672;
// The four answers run from 672 down to 672 + 4 × 912 = 4320; the third answer's top is 672 + 2 ×
// 912 = 2496.
constexpr int kAnswerHeight = 912;
// The instruction line between the number box and the clip icon.
constexpr model::Rect kInstructionLine = box(864, 0, model::kSlideWidth - 2 * 864, 672);

const model::CharacterStyle kInstruction = style(kTimes, 20, true);
const model::CharacterStyle kSentence = style(kTimes, 24, true);

// Red, in the lower left corner: 288 to 1152 across, 3600 to 4176 down.
model::Shape homeButton(model::ClickAction action) {
    return button(ActionButton::Home, box(288, 3600, 864, 576), colour::kRed, {}, std::move(action));
}

// The verb forms spaced along a line, each over a small yellow box with its code.
void addVerbForms(model::Slide& slide, const SentenceItem& item) {
    // Each form takes an equal column; with three forms each column is a third of the slide width,
    // and its 720-wide code box is centred by the (width - 720) / 2 offset.
    const int columns = static_cast<int>(item.forms.size());
    const int width = model::kSlideWidth / columns;
    for (int i = 0; i < columns; ++i) {
        const VerbForm& form = item.forms[static_cast<std::size_t>(i)];
        slide.shapes.push_back(textBox(box(i * width, 2592, width, 432), paragraphs({form.form}, kSentence)));
        slide.shapes.push_back(filledBox(box(i * width + (width - 720) / 2, 3024, 720, 360), colour::kYellow,
                                         paragraphs({form.code}, style(kTahoma, 16, true))));
    }
}

// The lines stack from 432 every 1008 units, each 864 high. Two lines end at 2304, clear of the
// wrong page's button at 3024; three end at 3312, clear of the final page's button at 3456.
model::Slide yellowPage(order::Position self, const std::vector<std::u16string>& lines, model::Shape button) {
    const model::ClickAction stay = goTo(self);
    model::Slide slide = page(true, manual(60));
    // The area is added first, so the text boxes and the button added later lie over it.
    slide.shapes.push_back(clickArea(stay, colour::kYellow));
    int top = 432;
    for (const std::u16string& line : lines) {
        slide.shapes.push_back(textBox(box(288, top, 5184, 864), paragraphs({line}, style(kTimes, 36, true, colour::kRed)), stay));
        top += 1008;
    }
    slide.shapes.push_back(std::move(button));
    return slide;
}

}  // namespace

model::Slide questionPage(Deck& deck, int number, const SentenceItem& item, const Answers& answers,
                          std::optional<model::ClickAction> beside) {
    model::Slide slide = page(true, after(60));
    // Added before everything else, so the area lies under the buttons; the instruction line
    // carries the same optional action.
    if (beside) slide.shapes.push_back(clickArea(*beside));
    slide.shapes.push_back(numberBox(number, colour::kCyan));
    slide.shapes.push_back(textBox(kInstructionLine, paragraphs({texts::kListenAndClick}, kInstruction), beside));
    slide.shapes.push_back(deck.clip(item.russianRecording, false, kClipCorner));
    for (std::size_t i = 0; i < item.english.size(); ++i) {
        const int top = kAnswerTop + static_cast<int>(i) * kAnswerHeight;
        // Only the button at `item.right` gets the right action; the other three share the wrong
        // one.
        model::Shape answer = button(ActionButton::Blank, box(0, top, model::kSlideWidth, kAnswerHeight), colour::kGrey,
                                     paragraphs({item.english[i]}, kSentence),
                                     i == item.right ? answers.right : answers.wrong);
        // Only the navigation buttons show themselves pressed; an answer moves on at once.
        answer.action->highlight = false;
        slide.shapes.push_back(std::move(answer));
    }
    return slide;
}

model::Slide timeOutPage(order::Position question) {
    // A click beside the button leads to the shared time-out catcher; only the Return button goes
    // back to the question.
    const model::ClickAction elsewhere = goTo(kTimeOutCatcher);
    model::Slide slide = page(true, manual(60));
    slide.shapes = {
        clickArea(elsewhere, colour::kYellow),
        textBox(box(288, 576, 5184, 1728),
                paragraphs({u"Your time is limited to one minute !!!", u"Ваше время ограничено до одной минуты !!!"},
                           style(kTimes, 36, true, colour::kRed)),
                elsewhere),
        button(ActionButton::Return, box(2016, 2880, 1728, 864), colour::kBlue,
               paragraphs({u"Back", u"Обратно"}, style(kTahoma, 24, true, colour::kWhite)), goTo(question)),
    };
    return slide;
}

// The heading depends on `kind`: "Correct", the analysis heading, or none. The forward button is
// labelled "Штраф" on both kinds of analysis page and is left blank on a correct page.
model::Slide solutionPage(Deck& deck, Solution kind, int number, const SentenceItem& item, model::ClickAction forward) {
    model::Slide slide = page(true, manual(60));
    slide.shapes.push_back(numberBox(number, colour::kCyan));
    if (kind != Solution::AnalysisWithoutHeading)
        slide.shapes.push_back(textBox(kInstructionLine,
                                       paragraphs({kind == Solution::Correct ? u"Correct – Правильно !!!" : u"Разбор ошибок:"},
                                                  style(kTimes, 32, true, colour::kRed))));
    slide.shapes.push_back(textBox(box(288, 720, 5184, 576),
                                   paragraphs({u"Слушайте русский и английский и повторите вслух только английский 1-3 раза:"},
                                              kInstruction)));
    slide.shapes.push_back(textBox(box(288, 1296, 5184, 1152), paragraphs({item.rightSentence()}, kSentence)));
    addVerbForms(slide, item);
    slide.shapes.push_back(deck.clip(item.englishRecording, false, kClipCorner));
    // The home button always leads to the first slide, whatever `forward` is.
    slide.shapes.push_back(homeButton(model::ClickAction::first()));
    slide.shapes.push_back(button(ActionButton::Forward, box(4608, 3600, 864, 576), colour::kBlue,
                                  kind == Solution::Correct
                                      ? model::Text{}
                                      : paragraphs({u"Штраф"}, style(kTahoma, 18, true, colour::kWhite)),
                                  std::move(forward)));
    return slide;
}

// The button is drawn as a home button but leads to the analysis page, not to the first slide.
model::Slide wrongPage(order::Position self, order::Position analysis) {
    return yellowPage(self, {u"Wrong !!!", u"Вы будете наказаны на 2 номера назад !!!"},
                      button(ActionButton::Home, box(2448, 3024, 864, 720), colour::kRed, {}, goTo(analysis)));
}

// The only way on from here leads to the contact page.
model::Slide finalWrongPage(order::Position self) {
    return yellowPage(self,
                      {u"Wrong !!!", u"We recommend to undergo “The Vudov Ezir” highly!",
                       u"Настоятельно рекомендуем пройти подготовительную работу!"},
                      button(ActionButton::Home, box(2448, 3456, 864, 720), colour::kRed, {}, goTo(kContact)));
}

// The Return button goes to position 1, the title preview, to start the test again.
model::Slide congratulationsPage(Deck& deck, order::Position self) {
    const model::ClickAction stay = goTo(self);
    model::Slide slide = page(true, manual(60));
    slide.shapes = {
        clickArea(stay, colour::kLavender),
        deck.clip(texts::kCongratulationsSong, false, kSongCorner),
        textBox(box(288, 432, 5184, 720), paragraphs({texts::kProduct}, style(kTimes, 40, true, colour::kRed)), stay),
        textBox(box(288, 1296, 5184, 1296),
                paragraphs({u"Congratulations !!! Well done !!! Молодец! Поздравляем!"}, style(kTimes, 36, true)), stay),
        button(ActionButton::Return, box(1296, 3024, 3168, 864), colour::kGrey,
               paragraphs({u"Would you care to do this test one more time?"}, style(kTahoma, 20, true)),
               goTo(kTitlePreview)),
    };
    return slide;
}

}  // namespace fg::tools::listening_test
