#pragma once
// What a click on a shape does in the slide show. Every action but playing
// a clip goes with a hyperlink record of its own, in the order the slides
// and their shapes are written.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace fg::formats::ppt::model {

struct ClickAction {
    enum class Kind {
        SlideById,   // the slide `targetSlide`, named by its identifier
        FirstSlide,  // the first slide of the show
        NextSlide,   // the next slide, by the show's rule of advance
        WebPage,     // `address` in the system's browser; the show stays
        PlayMedia,   // the shape's own linked clip, from the start
    };

    Kind kind = Kind::NextSlide;
    // SlideById: the target's position in `Presentation::slides` (from 0).
    std::size_t targetSlide = 0;
    // SlideById: the slide number that the link's location names, when it is
    // stale (the number the target had when the link was made); the title
    // named beside it is "Слайд " and that number. Empty: the target's own
    // position, counted from 1.
    std::optional<std::size_t> statedNumber;
    // WebPage: the full address.
    std::u16string address;
    // The shape shows itself pressed while the mouse button is down.
    bool highlight = false;
    // SlideById: how the hyperlink record names its location: in full
    // ("id,number,title") or by the title alone ("Слайд N"). The document
    // summary's list always has the full form.
    enum class LocationForm : std::uint8_t { Full, TitleOnly };
    LocationForm locationForm = LocationForm::Full;

    static ClickAction toSlide(std::size_t target, bool highlight = false) {
        ClickAction action;
        action.kind = Kind::SlideById;
        action.targetSlide = target;
        action.highlight = highlight;
        return action;
    }
    static ClickAction first(bool highlight = false) { return {Kind::FirstSlide, 0, {}, {}, highlight}; }
    static ClickAction next(bool highlight = false) { return {Kind::NextSlide, 0, {}, {}, highlight}; }
    static ClickAction web(std::u16string address, bool highlight = false) {
        return {Kind::WebPage, 0, {}, std::move(address), highlight};
    }
    static ClickAction playMedia() { return {Kind::PlayMedia, 0, {}, {}, false}; }
};

}  // namespace fg::formats::ppt::model
