#pragma once
// One shape of a slide's drawing. Shapes stand back to front in their
// slide's list, so a full-slide click area comes first.

#include "formats/ppt/model/Animation.h"
#include "formats/ppt/model/ClickAction.h"
#include "formats/ppt/model/Geometry.h"
#include "formats/ppt/model/Text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace fg::formats::ppt::model {

// The standard action-button shapes, numbered as the drawing format numbers
// its shape types.
enum class ActionButton : std::uint16_t {
    Blank = 189,
    Home = 190,
    Help = 191,
    Information = 192,
    Forward = 193,
    Back = 194,
    End = 195,
    Beginning = 196,
    Return = 197,
    Document = 198,
    Sound = 199,
    Movie = 200,
};

struct Fill {
    enum class Kind {
        None,               // not drawn, and clicks pass through
        NoneButHitTested,   // not drawn, yet takes clicks on its whole area
        Solid,              // `color`
        Gradient,           // linear from `color` to `color` darkened to 118/255
    };
    Kind kind = Kind::None;
    Rgb color;
    // Solid and gradient fills: 16.16 fixed point, 0x10000 opaque (10 % is 0x1999).
    std::uint32_t opacity = 0x10000;
};

struct Line {
    bool visible = false;
    Rgb color;
};

struct Shape {
    enum class Kind {
        TextBox,         // text with no fill or line of its own
        Rectangle,       // a rectangle, filled or not, with optional text
        ActionButton,    // `button`, with optional text
        Picture,         // `picture` from the picture store
        EmbeddedObject,  // `object`, drawn from its cached picture `picture`
        MediaClip,       // the icon `picture` of the linked clip `clip`
    };

    Kind kind = Kind::TextBox;
    Rect bounds;
    Fill fill;
    Line line;
    Text text;
    ActionButton button = ActionButton::Blank;
    // Index into `Presentation::pictures`, for pictures, objects and clips.
    std::size_t picture = 0;
    // Index into `Presentation::embeddedObjects`.
    std::size_t object = 0;
    // Index into `Presentation::clips`.
    std::size_t clip = 0;
    // A clip that starts by itself as soon as its slide comes up.
    bool clipStartsWithSlide = false;
    std::optional<ClickAction> action;
    // Degrees clockwise about the shape's centre.
    double rotation = 0.0;
    // Pictures: brightness in steps of 1/32,768 (0 unchanged, +22,938 for a
    // washed-out picture) and contrast as a 16.16 factor (0x10000 unchanged).
    std::int32_t pictureBrightness = 0;
    std::int32_t pictureContrast = 0x10000;
    // The shape's step in the slide's animation; set on a clip, it stands
    // for `clipStartsWithSlide`.
    std::optional<Entrance> entrance;
};

// A text box: text with no fill or line of its own, and the click action
// that a click on its text runs.
inline Shape textBox(Rect bounds, Text text, std::optional<ClickAction> action = std::nullopt) {
    Shape shape;
    shape.kind = Shape::Kind::TextBox;
    shape.bounds = bounds;
    shape.text = std::move(text);
    shape.action = std::move(action);
    return shape;
}

}  // namespace fg::formats::ppt::model
