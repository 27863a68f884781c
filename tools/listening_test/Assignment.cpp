/*
 * Builds the assignment section: a run of kAssignmentFrames hidden frames at the positions from
 * kAssignment on, and one catcher page after them. Each frame lays a full-slide click area under
 * its texts, and a stray click on either goes to the catcher. The frames advance on their own
 * until the last one, which waits. The forward button on each frame links to a variant of the
 * first main question, picked by the frame's index, so the moment of the click picks the question.
 * placeAssignment must run once on a deck, since the deck counts how often each position is
 * filled.
 */
#include "tools/listening_test/PageParts.h"
#include "tools/listening_test/Sections.h"

namespace fg::tools::listening_test {

using model::ActionButton;
using namespace order;

namespace {

// The frames follow each other second by second, the first after two, the
// last waiting; which frame takes the click picks the first question.
model::Advance frameAdvance(std::size_t frame) {
    // The first frame stays on for 2 seconds; the middle ones stay for 1 second each.
    if (frame == 0) return after(2);
    // The last frame keeps a stored 60 seconds but waits for a click, so the run stops there.
    if (frame + 1 == kAssignmentFrames) return manual(60);
    return after(1);
}

// Frame k (from 1) leads to variant ((k - 1) mod 3) + 1 of question 30.
int firstVariant(std::size_t frame) { return static_cast<int>(frame % kFirstVariants) + 1; }

// Frame index 0 gives variant 1, and so does the index equal to kFirstVariants, because of the
// modulo.
model::Slide assignmentFrame(std::size_t frame) {
    // The click area and both text boxes share this action, so a click anywhere but a button lands
    // on the catcher.
    const model::ClickAction elsewhere = goTo(kAssignmentCatcher);
    const model::CharacterStyle body = style(kTimes, 24, true);
    // Every frame is a hidden page; only its advance differs from frame to frame.
    model::Slide slide = page(true, frameAdvance(frame));
    slide.shapes = {
        clickArea(elsewhere),
        filledBox(box(288, 144, 5184, 576), colour::kYellow,
                  paragraphs({u"Assignment    Задание:"}, style(kTahoma, 32, true))),
        textBox(box(288, 864, 5184, 1440),
                paragraphs({u"Listen to the Russian and click on the right English variant,\nminding the moments of the "
                            u"five tenses.",
                            u"Слушайте русский и нажмите на правильный английский вариант,\nучитывая моменты пяти "
                            u"времён."},
                           body),
                elsewhere),
        textBox(box(288, 2376, 5184, 720),
                paragraphs({u"Note: a wrong answer throws you two numbers back!",
                            u"Внимание: за неправильный ответ – на 2 номера назад!"},
                           style(kTimes, 20, false, colour::kRed)),
                elsewhere),
        button(ActionButton::Forward, box(2016, 3240, 1728, 864), colour::kGrey,
               paragraphs({u"Hit again,\nand again,\nwill you?"}, style(kTahoma, 18, true)),
               goTo(mainQuestion(mainBlockIndex(kFirstNumber, firstVariant(frame))))),
        button(ActionButton::Return, box(288, 3384, 1296, 720), colour::kGrey,
               paragraphs({u"Menu"}, style(kTahoma, 20, true)), goTo(kMenu)),
        button(ActionButton::Return, box(4176, 3384, 1296, 720), colour::kGrey,
               paragraphs({u"Меню"}, style(kTahoma, 20, true)), goTo(kMenu)),
    };
    return slide;
}

// A click on the assignment's catcher page stays there; its home button
// starts the assignment again.
model::Slide assignmentCatcher() {
    // Every shape that catcherPage produces gets a new action here, replacing whatever it carried.
    model::Slide slide = catcherPage();
    for (model::Shape& shape : slide.shapes) {
        // Action buttons count as the home button; only they are highlighted, and only they lead
        // back to the assignment's preview.
        const bool home = shape.kind == model::Shape::Kind::ActionButton;
        shape.action = goTo(home ? kAssignmentPreview : kAssignmentCatcher);
        shape.action->highlight = home;
    }
    return slide;
}

}  // namespace

// Frame f goes to position kAssignment + f, so the frames fill a consecutive run of positions.
void placeAssignment(Deck& deck) {
    for (std::size_t frame = 0; frame < kAssignmentFrames; ++frame)
        deck.place(kAssignment + frame, assignmentFrame(frame));
    // The catcher is placed at its own position, apart from the frames' run.
    deck.place(kAssignmentCatcher, assignmentCatcher());
}

}  // namespace fg::tools::listening_test
