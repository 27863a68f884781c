#pragma once
// One slide: whether the show's sequence skips it, how it advances and its
// transition, and its drawing.

#include "formats/ppt/model/Shape.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fg::formats::ppt::model {

struct Advance {
    // On: the slide moves on by itself `milliseconds` after it came up. Off:
    // only a click or a key moves it on, and a stored time has no effect.
    bool automatic = false;
    std::uint32_t milliseconds = 0;
};

struct Transition {
    enum class Effect : std::uint8_t { Cut, Random, BoxOut };
    enum class Speed : std::uint8_t { Slow = 0, Medium = 1, Fast = 2 };
    Effect effect = Effect::Cut;
    Speed speed = Speed::Fast;
    // Index into `Presentation::sounds`: played as the slide comes up, once
    // or, with `loopSound`, until the next sound starts.
    std::optional<std::size_t> sound;
    bool loopSound = false;
};

struct Slide {
    // Named in the document summary's list of slide titles.
    std::u16string title;
    bool hidden = false;
    Advance advance;
    Transition transition;
    // The slide has a notes page (an empty one).
    bool notesPage = false;
    // Back to front.
    std::vector<Shape> shapes;
};

}  // namespace fg::formats::ppt::model
