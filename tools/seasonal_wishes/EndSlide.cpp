#include "tools/seasonal_wishes/Inches.h"
#include "tools/seasonal_wishes/Pieces.h"
#include "tools/seasonal_wishes/Sections.h"

namespace fg::tools::seasonal_wishes {

// A black page that keeps every click on itself, so that no click ends the
// show; only its home button leads anywhere.
model::Slide endSlide() {
    model::Slide end = slide(Shown::InSequence, boxOut(), onClickOnly());
    end.shapes = {clickArea(colour::kBlack, toSlide(slides::kEnd)),
                  shadedButton(model::ActionButton::Home, place(4.29, 3.08, 1.42, 1.33), colour::kRed, {},
                               model::ClickAction::first())};
    return end;
}

}  // namespace fg::tools::seasonal_wishes
