#pragma once
// A small player of the test's slide list by the show's rules: advance
// skips hidden slides only from a shown one; a click runs the action of the
// topmost shape under it. Enough to follow the test's paths on the model.

#include "formats/ppt/model/Presentation.h"
#include "tools/listening_test/QuestionBank.h"
#include "tools/listening_test/SlideOrder.h"

#include <vector>

namespace fg::tools::listening_test {

namespace model = formats::ppt::model;
using order::Position;

class ShowWalker {
public:
    // Where no slide follows.
    static constexpr Position kShowEnds = 0;

    explicit ShowWalker(const model::Presentation& document) : document_(document) {}

    // An advance key, a click where no action lies, or the slide's own time.
    Position advance(Position from) const;
    Position run(const model::ClickAction& action, Position from) const;
    // A click at (x, y): the topmost shape there with an action, else advance.
    Position click(Position from, int x, int y) const;
    // The single action button of `type` on the slide.
    Position press(Position from, model::ActionButton type) const;
    // One of the four answer buttons: the right one, or any wrong one.
    Position answer(Position question, const SentenceItem& item, bool right) const;
    // Every slide the actions and advances of `from` can lead to.
    std::vector<Position> successors(Position from) const;

    const model::Slide& slide(Position position) const { return document_.slides.at(position - 1); }

private:
    const model::Presentation& document_;
};

}  // namespace fg::tools::listening_test
