/*
 * Rewrites the stated number of each link that targets a slide by identifier, so that it reads as
 * the target's position minus the previews in front of it. Slides remade after the previews were
 * placed are skipped, and so is each link that points at a preview itself.
 */
#include "tools/listening_test/StaleSlideNumbers.h"

#include "tools/listening_test/Previews.h"

#include <algorithm>

namespace fg::tools::listening_test {

using namespace order;

namespace {

// The main series' question, time-out, correct and catcher pages, and the second menu.
bool remadeAfterPreviews(Position position) {
    return (position >= kMainSeries && position < kMainWrongs) || position == kSecondMenu;
}

}  // namespace

void markStaleSlideNumbers(std::vector<formats::ppt::model::Slide>& slides) {
    const auto& previews = previewPlaces();
    for (std::size_t index = 0; index < slides.size(); ++index) {
        // Slide indices count from 0 and positions from 1, hence the +1.
        if (remadeAfterPreviews(index + 1)) continue;
        for (formats::ppt::model::Shape& shape : slides[index].shapes) {
            if (!shape.action || shape.action->kind != formats::ppt::model::ClickAction::Kind::SlideById) continue;
            const Position target = shape.action->targetSlide + 1;
            // A link to a preview was made after it.
            if (std::any_of(previews.begin(), previews.end(), [&](const PreviewPlace& p) { return p.position == target; }))
                continue;
            const auto before = static_cast<std::size_t>(std::count_if(
                previews.begin(), previews.end(), [&](const PreviewPlace& p) { return p.position < target; }));
            // Example: a target at position 20 with two previews in front of it states 18; with
            // none in front, the number is left as it is.
            if (before > 0) shape.action->statedNumber = target - before;
        }
    }
}

}  // namespace fg::tools::listening_test
