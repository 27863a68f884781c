#pragma once
// The preview slides: each shows the slide after it, half size, as the
// cached picture of an embedded one-slide copy, and moves on after a second.

#include "formats/ppt/model/Presentation.h"
#include "tools/listening_test/SlideOrder.h"

#include <optional>
#include <vector>

namespace fg::tools::listening_test {

namespace model = formats::ppt::model;

struct PreviewPlace {
    order::Position position;
    bool shown = false;
    // A click area over the preview (the oral drill's).
    std::optional<order::Position> clickTarget;
};

// The eight previews in slide order.
const std::vector<PreviewPlace>& previewPlaces();

// The one-slide presentation that copies `live`: its texts, buttons and
// clip, without links to slides the copy does not hold.
model::Presentation previewCopy(const model::Presentation& document, const model::Slide& live);

model::Slide previewSlide(const PreviewPlace& place, std::size_t object, std::size_t picture);

}  // namespace fg::tools::listening_test
