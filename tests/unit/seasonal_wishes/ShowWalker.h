#pragma once
// Plays the seasonal wishes' slide list on the model by the show's rules:
// from a shown slide the show moves on to the next shown one, from a hidden
// slide to the very next; a slide with automatic advance moves on when its
// time has passed; a click runs the action of the topmost shape under it
// that has one, and a click that no action takes advances.

#include "formats/ppt/model/Presentation.h"

#include <cstddef>
#include <vector>

namespace fg::tools::seasonal_wishes {

namespace model = formats::ppt::model;

class ShowWalker {
public:
    // Where no slide follows: the show ends.
    static constexpr std::size_t kShowEnds = 0;

    explicit ShowWalker(const model::Presentation& document) : document_(document) {}

    std::size_t advance(std::size_t from) const;
    std::size_t click(std::size_t from, int x, int y) const;
    // Clicks the middle of the first action button of that type, from the back.
    std::size_t press(std::size_t from, model::ActionButton type) const;
    // Left alone: the slides the show passes through, `from` first, until a
    // slide that waits for a click, and the seconds that took.
    struct Run {
        std::vector<std::size_t> slides;
        unsigned seconds = 0;
    };
    Run leftAlone(std::size_t from) const;

    const model::Slide& slide(std::size_t number) const { return document_.slides.at(number - 1); }

private:
    std::size_t run(const model::ClickAction& action, std::size_t from) const;

    const model::Presentation& document_;
};

}  // namespace fg::tools::seasonal_wishes
