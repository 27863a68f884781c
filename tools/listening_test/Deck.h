#pragma once
// The listening test's slide list as the sections fill it: every position
// of the order is placed exactly once, and the linked clips are collected
// as the pages ask for them.

#include "formats/core/Result.h"
#include "formats/ppt/model/Presentation.h"
#include "tools/listening_test/SlideOrder.h"

#include <string>
#include <vector>

namespace fg::tools::listening_test {

namespace model = formats::ppt::model;

class Deck {
public:
    // The picture store's slot of the clips' loudspeaker icon.
    static constexpr std::size_t kSoundIconSlot = 1;
    static constexpr const char16_t* kSoundFolder = u"C:\\Chirrup Six\\";
    static constexpr const char16_t* kSlideTitle = u"Презентация PowerPoint";

    Deck();

    // Places `slide` at `position` under the common slide title.
    void place(order::Position position, model::Slide slide);
    const model::Slide& at(order::Position position) const { return slides_.at(position - 1); }

    // The icon of a new clip linked to `file` in the sound folder, starting
    // with its slide; a click on it plays the clip again.
    model::Shape clip(const std::u16string& file, bool loop, model::Rect bounds);

    // The slides in order; fails when a position was left empty or filled twice.
    formats::Result<std::vector<model::Slide>> takeSlides();
    const std::vector<model::LinkedClip>& clips() const { return clips_; }

private:
    std::vector<model::Slide> slides_;
    std::vector<int> placed_;
    std::vector<model::LinkedClip> clips_;
};

}  // namespace fg::tools::listening_test
