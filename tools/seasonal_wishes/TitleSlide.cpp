#include "tools/seasonal_wishes/Inches.h"
#include "tools/seasonal_wishes/PictureStore.h"
#include "tools/seasonal_wishes/Pieces.h"
#include "tools/seasonal_wishes/Sections.h"

namespace fg::tools::seasonal_wishes {

namespace {

// The picture is washed out: brightness 85 % and contrast 15 % on scales
// where 50 % leaves it unchanged.
constexpr std::int32_t kWashedOutBrightness = 22938;  // of 32,768
constexpr std::int32_t kWashedOutContrast = 19661;    // of 65,536

}  // namespace

model::Slide titleSlide() {
    model::Slide title = slide(Shown::InSequence, boxOut(), after(1));
    model::Shape object;
    object.kind = model::Shape::Kind::EmbeddedObject;
    // Half the slide's size, in its middle.
    object.bounds = place(2.5, 1.87, 5, 3.75);
    object.object = 0;
    object.picture = kObjectPictureSlot;
    object.pictureBrightness = kWashedOutBrightness;
    object.pictureContrast = kWashedOutContrast;
    title.shapes = {std::move(object)};
    return title;
}

}  // namespace fg::tools::seasonal_wishes
