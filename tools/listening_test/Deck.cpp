/*
 * Holds one slot for each position of the order and counts how often each slot is filled. It
 * gathers linked clips in the order their icons are made. takeSlides hands the slides over only
 * when every count is exactly one.
 */
#include "tools/listening_test/Deck.h"

namespace fg::tools::listening_test {

Deck::Deck() : slides_(order::kSlideCount), placed_(order::kSlideCount, 0) {}

void Deck::place(order::Position position, model::Slide slide) {
    slide.title = kSlideTitle;
    // Positions start at 1. at() throws for 0 or for anything past kSlideCount.
    slides_.at(position - 1) = std::move(slide);
    ++placed_.at(position - 1);
}

model::Shape Deck::clip(const std::u16string& file, bool loop, model::Rect bounds) {
    clips_.push_back({kSoundFolder + file, loop});
    model::Shape icon;
    icon.kind = model::Shape::Kind::MediaClip;
    icon.bounds = bounds;
    icon.picture = kSoundIconSlot;
    // The clip's index is its place in clips_, which follows the order the icons were made, not
    // the order of the slides.
    icon.clip = clips_.size() - 1;
    icon.clipStartsWithSlide = true;
    icon.action = model::ClickAction::playMedia();
    return icon;
}

formats::Result<std::vector<model::Slide>> Deck::takeSlides() {
    for (std::size_t i = 0; i < placed_.size(); ++i)
        if (placed_[i] != 1)
            return formats::Error{"slide " + std::to_string(i + 1) + " was placed " + std::to_string(placed_[i]) +
                                      " times",
                                  i};
    return std::move(slides_);
}

}  // namespace fg::tools::listening_test
