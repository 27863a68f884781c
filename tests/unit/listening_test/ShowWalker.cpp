/*
 * Plays the model's slide list the way a slide show would, returning the 1-based position each
 * event leads to. Clicks, button presses and answers resolve a shape's action through run, and
 * fall back to advance where no action applies. kShowEnds (0) stands for running off the end.
 * successors gathers every such target from one slide, for a reachability walk.
 */
#include "ShowWalker.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fg::tools::listening_test {

Position ShowWalker::advance(Position from) const {
    // Hidden slides are skipped only when leaving a shown slide; from a hidden slide the very next
    // one is taken whatever its flag. Example: from shown slide 12 with 13 hidden and 14 shown,
    // advance gives 14; from hidden 13 it gives 14 as well. Going past the last slide yields
    // kShowEnds.
    const bool fromShown = !slide(from).hidden;
    for (Position next = from + 1; next <= document_.slides.size(); ++next)
        if (!fromShown || !slide(next).hidden) return next;
    return kShowEnds;
}

Position ShowWalker::run(const model::ClickAction& action, Position from) const {
    switch (action.kind) {
    // Positions count from 1 (slide() subtracts 1), so targetSlide is a zero-based index here.
    case model::ClickAction::Kind::SlideById: return action.targetSlide + 1;
    case model::ClickAction::Kind::FirstSlide: return 1;
    case model::ClickAction::Kind::NextSlide: return advance(from);
    case model::ClickAction::Kind::WebPage:
    // These actions keep the show on the same slide.
    case model::ClickAction::Kind::PlayMedia: return from;
    }
    return from;
}

Position ShowWalker::click(Position from, int x, int y) const {
    const auto& shapes = slide(from).shapes;
    // Searched back to front so that the shape drawn last, on top, takes the click; shapes without
    // an action let it fall through.
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape)
        if (shape->action && shape->bounds.contains(x, y)) return run(*shape->action, from);
    return advance(from);
}

Position ShowWalker::press(Position from, model::ActionButton type) const {
    const model::Shape* found = nullptr;
    for (const model::Shape& shape : slide(from).shapes)
        if (shape.kind == model::Shape::Kind::ActionButton && shape.button == type) {
            // A second match fails the test but does not stop the scan; the last match is the one
            // used.
            EXPECT_EQ(found, nullptr) << "two such buttons on slide " << from;
            found = &shape;
        }
    // A missing button, or one without an action, fails the test and leaves the show on the same
    // slide.
    if (!found || !found->action) {
        ADD_FAILURE() << "no such button on slide " << from;
        return from;
    }
    return run(*found->action, from);
}

Position ShowWalker::answer(Position question, const SentenceItem& item, bool right) const {
    std::u16string rightText = item.rightSentence();
    // Line breaks in the sentence are turned into vertical tabs so that it compares equal to the
    // button's text.
    std::replace(rightText.begin(), rightText.end(), u'\n', u'\v');
    for (const model::Shape& shape : slide(question).shapes) {
        // Answer buttons are recognised by shape alone: full slide width, 912 high, with an action
        // and one paragraph. Only the first run of that paragraph is compared, and with right
        // false the first button whose text differs is taken.
        const bool answerButton = shape.bounds.width() == model::kSlideWidth && shape.bounds.height() == 912 &&
                                  shape.action && shape.text.paragraphs.size() == 1;
        if (!answerButton) continue;
        if ((shape.text.paragraphs[0].runs[0].text == rightText) == right) return run(*shape.action, question);
    }
    ADD_FAILURE() << "slide " << question << " has no such answer";
    return question;
}

std::vector<Position> ShowWalker::successors(Position from) const {
    std::vector<Position> next;
    // The advance comes first, then one entry per shape with an action, so duplicates are
    // possible.
    if (const Position after = advance(from); after != kShowEnds) next.push_back(after);
    for (const model::Shape& shape : slide(from).shapes)
        if (shape.action) next.push_back(run(*shape.action, from));
    return next;
}

}  // namespace fg::tools::listening_test
