/*
 * Plays the presentation model by slide number, counted from 1, so that 0 can mean the show has
 * ended. click runs the action of the topmost shape under a point or falls back to advance, press
 * turns a button into such a click, and leftAlone chains advance while each slide moves on by
 * itself.
 */
#include "ShowWalker.h"

#include <gtest/gtest.h>

namespace fg::tools::seasonal_wishes {

std::size_t ShowWalker::advance(std::size_t from) const {
    // Hidden slides are skipped only when leaving a shown one: from shown slide 2 the next is 29,
    // and from hidden slide 28 it is 29 anyway.
    const bool fromShown = !slide(from).hidden;
    for (std::size_t next = from + 1; next <= document_.slides.size(); ++next)
        if (!fromShown || !slide(next).hidden) return next;
    return kShowEnds;
}

std::size_t ShowWalker::run(const model::ClickAction& action, std::size_t from) const {
    switch (action.kind) {
        case model::ClickAction::Kind::SlideById:
            // targetSlide counts from 0, so target 29 is slide 30.
            return action.targetSlide + 1;
        case model::ClickAction::Kind::FirstSlide:
            return 1;
        case model::ClickAction::Kind::NextSlide:
            return advance(from);
        case model::ClickAction::Kind::WebPage:
        case model::ClickAction::Kind::PlayMedia:
            return from;
    }
    return from;
}

std::size_t ShowWalker::click(std::size_t from, int x, int y) const {
    const auto& shapes = slide(from).shapes;
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape)
        if (shape->action && shape->bounds.contains(x, y)) return run(*shape->action, from);
    return advance(from);
}

std::size_t ShowWalker::press(std::size_t from, model::ActionButton type) const {
    for (const model::Shape& shape : slide(from).shapes)
        if (shape.kind == model::Shape::Kind::ActionButton && shape.button == type)
            return click(from, (shape.bounds.left + shape.bounds.right) / 2,
                         (shape.bounds.top + shape.bounds.bottom) / 2);
    ADD_FAILURE() << "no such button on slide " << from;
    return from;
}

ShowWalker::Run ShowWalker::leftAlone(std::size_t from) const {
    Run result{{from}, 0};
    while (from != kShowEnds && slide(from).advance.automatic && result.slides.size() <= document_.slides.size()) {
        // Integer division drops part seconds: 1500 ms counts as 1.
        result.seconds += slide(from).advance.milliseconds / 1000;
        from = advance(from);
        if (from != kShowEnds) result.slides.push_back(from);
    }
    return result;
}

}  // namespace fg::tools::seasonal_wishes
