#include "tools/listening_test/FixedTexts.h"
#include "tools/listening_test/PageParts.h"
#include "tools/listening_test/Sections.h"

namespace fg::tools::listening_test {

using model::ActionButton;
using namespace order;

namespace {

// The written drill's pages keep a time that has no effect.
constexpr unsigned kWrittenStoredSeconds = 299;
// The oral task page that has no forward button.
constexpr std::size_t kOralTaskWithoutForward = 15;

const model::CharacterStyle kHeading = style(kTimes, 28, true);
const model::CharacterStyle kSentence = style(kTimes, 28, true);

model::Shape homeButton() {
    return button(ActionButton::Home, box(288, 3600, 864, 576), colour::kRed, {}, model::ClickAction::first());
}

model::Shape forwardButton(model::Rgb fill) {
    return button(ActionButton::Forward, box(4608, 3600, 864, 576), fill, {}, model::ClickAction::next());
}

// The say-after page of both drills: the right sentence and its recording;
// the last one returns to the written drill's preview.
model::Slide sayAfterPage(Deck& deck, const SentenceItem& item, std::size_t task, model::Rgb numberFill,
                          model::Advance advance) {
    model::Slide slide = page(true, advance);
    slide.shapes = {
        numberBox(static_cast<int>(task + 1), numberFill),
        textBox(box(864, 0, 4032, 672), paragraphs({texts::kRepeatAfter}, kHeading)),
        textBox(box(288, 1152, 5184, 1728), paragraphs({item.rightSentence()}, kSentence)),
        deck.clip(item.englishRecording, false, kClipCorner),
        homeButton(),
    };
    if (task + 1 == kBankSize)
        slide.shapes.push_back(button(ActionButton::Return, box(4608, 3600, 864, 576), colour::kBlue, {},
                                      goTo(kWrittenDrill)));
    else
        slide.shapes.push_back(forwardButton(numberFill == colour::kYellow ? colour::kBlue : colour::kGreen));
    return slide;
}

model::Slide writtenTaskPage(Deck& deck, const SentenceItem& item, std::size_t task) {
    // A stray click on the first task goes back to the preview; on the
    // others it moves on to the say-after page.
    std::optional<model::ClickAction> beside;
    if (task == 0) beside = goTo(kWrittenDrill);
    model::Slide slide = page(true, manual(kWrittenStoredSeconds));
    if (beside) slide.shapes.push_back(clickArea(*beside));
    slide.shapes.push_back(numberBox(static_cast<int>(task + 1), colour::kYellow));
    slide.shapes.push_back(
        textBox(box(864, 0, 4032, 672), paragraphs({u"Переведите письменно на английский:"}, kHeading), beside));
    slide.shapes.push_back(deck.clip(item.russianRecording, false, kClipCorner));
    slide.shapes.push_back(button(
        ActionButton::Blank, box(576, 1008, 4608, 1296), colour::kBlue,
        paragraphs({u"Чтобы овладеть текущими временами, следует пройти\nподготовительный тест на пять времён.",
                    u"Щёлкните здесь!"},
                   style(kTahoma, 20, true, colour::kWhite)),
        model::ClickAction::web(std::u16string(texts::kSite) + texts::kTensesTestPage)));
    slide.shapes.push_back(button(ActionButton::Blank, box(1872, 2592, 2016, 864), colour::kGrey,
                                  paragraphs({u"Проверка", u"Check-up"}, style(kTahoma, 24, true)),
                                  model::ClickAction::next()));
    slide.shapes.push_back(homeButton());
    return slide;
}

// The oral task's clip icon grows a little from task to task: 0.67 to 1.08 in.
model::Rect oralClipIcon(std::size_t task) {
    const int width = 386 + static_cast<int>(task) * (622 - 386) / static_cast<int>(kBankSize - 1);
    return box(0, 0, width, width * 3 / 4);
}

model::Slide oralTaskPage(Deck& deck, const SentenceItem& item, std::size_t task, unsigned seconds) {
    std::optional<model::ClickAction> beside;
    if (task == 0) beside = goTo(kWrittenDrill);
    model::Slide slide = page(true, after(seconds));
    if (beside) slide.shapes.push_back(clickArea(*beside));
    slide.shapes.push_back(deck.clip(item.russianRecording, false, oralClipIcon(task)));
    slide.shapes.push_back(numberBox(static_cast<int>(task + 1), colour::kCyan, kClipCorner));
    slide.shapes.push_back(
        textBox(box(864, 1296, 4032, 864), paragraphs({u"Переведите на английский:"}, style(kTimes, 36, true)), beside));
    // The product's name on a yellow band: a text of the page, which on the
    // first task takes the click area's action like the instruction.
    model::Shape footer = filledBox(box(1296, 3600, 3168, 576), colour::kYellow,
                                    paragraphs({texts::kProduct}, style(kTimes, 28, true, colour::kRed)));
    footer.action = beside;
    slide.shapes.push_back(std::move(footer));
    slide.shapes.push_back(homeButton());
    if (task != kOralTaskWithoutForward) slide.shapes.push_back(forwardButton(colour::kGreen));
    return slide;
}

}  // namespace

void placeDrills(Deck& deck, const QuestionBank& bank) {
    for (std::size_t task = 0; task < kBankSize; ++task) {
        const SentenceItem& item = bank.items[bank.written[task]];
        deck.place(writtenTask(task), writtenTaskPage(deck, item, task));
        deck.place(writtenSayAfter(task), sayAfterPage(deck, item, task, colour::kYellow, manual(kWrittenStoredSeconds)));
    }
    deck.place(kWrittenCatcher, catcherPage());
    for (std::size_t task = 0; task < kBankSize; ++task) {
        const OralTask& oral = bank.oral[task];
        const SentenceItem& item = bank.items[oral.item];
        const bool last = task + 1 == kBankSize;
        deck.place(oralTask(task), oralTaskPage(deck, item, task, oral.taskSeconds));
        deck.place(oralSayAfter(task), sayAfterPage(deck, item, task, colour::kCyan,
                                                    last ? manual(oral.repeatSeconds) : after(oral.repeatSeconds)));
    }
    for (std::size_t i = 0; i < kOralCatchers; ++i) deck.place(kOralCatcherRow + i, catcherPage());
}

}  // namespace fg::tools::listening_test
