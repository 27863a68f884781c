/*
 * Lists the preview places and builds the two parts of each preview. previewCopy makes a one-slide
 * presentation of a live slide. It keeps the document's fonts and design and the first two picture
 * slots, and it carries only the clips that slide uses. previewSlide makes the slide that shows
 * the embedded copy at half size and then moves on after one second.
 */
#include "tools/listening_test/Previews.h"

#include "tools/listening_test/PageParts.h"

namespace fg::tools::listening_test {

using namespace order;

namespace {

// 5 x 3.75 in, centred: half the slide.
constexpr model::Rect kHalfSize = box(model::kSlideWidth / 4, model::kSlideHeight / 4, model::kSlideWidth / 2,
                                      model::kSlideHeight / 2);

}  // namespace

const std::vector<PreviewPlace>& previewPlaces() {
    static const std::vector<PreviewPlace> places = {
        {kTitlePreview, true, {}},     {kAssignmentPreview, false, {}}, {kUpdatePreview, false, {}},
        {kTensesPreview, false, {}},   {kAdvicePreview, false, {}},     {kWrittenDrill, false, {}},
        {kOralDrill, false, kWrittenDrill}, {kSecondMenuPreview, true, {}},
    };
    return places;
}

model::Presentation previewCopy(const model::Presentation& document, const model::Slide& live) {
    model::Presentation copy;
    copy.properties = document.properties;
    copy.fonts = document.fonts;
    copy.designName = document.designName;
    // Copies slot 0 (empty) and slot 1 (the clips' icon), or fewer if the store is smaller.
    copy.pictures.resize(document.pictures.size() > 1 ? 2 : document.pictures.size());
    for (std::size_t slot = 0; slot < copy.pictures.size(); ++slot) copy.pictures[slot] = document.pictures[slot];

    model::Slide slide = live;
    slide.hidden = false;
    // The copy's slide waits instead of advancing or staying hidden.
    slide.advance = manual();
    for (model::Shape& shape : slide.shapes) {
        // Clip shapes keep their play action and are renumbered into the copy's own clip list.
        // Every other shape loses its action, since the copy has no other slides to link to.
        if (shape.kind == model::Shape::Kind::MediaClip) {
            copy.clips.push_back(document.clips.at(shape.clip));
            shape.clip = copy.clips.size() - 1;
        } else {
            shape.action.reset();
        }
    }
    copy.slides.push_back(std::move(slide));
    return copy;
}

model::Slide previewSlide(const PreviewPlace& place, std::size_t object, std::size_t picture) {
    // The slide is hidden unless its place is marked shown. It advances after one second to the
    // slide at position + 1, the one it previews.
    model::Slide slide = page(!place.shown, after(1));
    // A full-slide click area is added only for a place that names a click target.
    if (place.clickTarget) slide.shapes.push_back(clickArea(goTo(*place.clickTarget)));
    model::Shape preview;
    preview.kind = model::Shape::Kind::EmbeddedObject;
    // Offset by a quarter of the slide each way and half its size, so the preview sits centred.
    preview.bounds = kHalfSize;
    preview.object = object;
    preview.picture = picture;
    slide.shapes.push_back(std::move(preview));
    return slide;
}

}  // namespace fg::tools::listening_test
