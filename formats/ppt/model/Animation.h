#pragma once
// A shape's step in its slide's animation: an entrance, a sound, or a clip
// that starts by itself. Each step is written as the shape's AnimationInfo
// record; where `timeline` is not empty, the slide's timing tree of the
// later animation model (which some readers animate from) holds the same
// step as well.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace fg::formats::ppt::model {

// One effect of the later animation model's timing tree.
struct TimedEffect {
    enum class Kind : std::uint8_t {
        Appear,    // at once
        Random,    // an effect the show picks each time
        FlyIn,     // from the edge or corner `direction` names
        Circle,    // revealed by a circle growing from the centre
        Stretch,   // stretched out from its centre line, across
    };
    // FlyIn: where the shape comes from.
    enum class Direction : std::uint8_t { Left, Top, Right, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

    Kind kind = Kind::Appear;
    Direction direction = Direction::TopLeft;
    // After the end of the slide's step before (or after the transition).
    std::uint32_t delayMilliseconds = 0;
    std::uint32_t durationMilliseconds = 500;
    friend bool operator==(const TimedEffect&, const TimedEffect&) = default;
};

struct Entrance {
    // The AnimationInfo record's effect numbers.
    enum class Effect : std::uint8_t { Appear = 0, Random = 1, Fly = 12 };
    // Fly directions of the AnimationInfo record.
    static constexpr std::uint8_t kFromTopLeft = 4;
    static constexpr std::uint8_t kStretchAcross = 22;

    // The step's place in the slide's animation order, from 1.
    std::uint16_t order = 1;
    // On: the step starts by itself `delayMilliseconds` after the step
    // before it has ended (the first after the transition). Off: on a click.
    bool automatic = true;
    std::uint32_t delayMilliseconds = 0;
    Effect effect = Effect::Appear;
    std::uint8_t direction = 0;
    // On: the shape is not seen until its step runs. Off: the shape is on
    // the slide from the start and the step only plays its sound or clip.
    bool built = true;
    // Index into `Presentation::sounds`: played as the step runs.
    std::optional<std::size_t> sound;
    // A clip's icon: the step plays the clip, which stops after
    // `clipSlides` slides.
    bool playsClip = false;
    std::uint16_t clipSlides = 1;
    // The same step in the slide's timing tree of the later model, one
    // effect after the other; empty: the tree leaves the shape out.
    std::vector<TimedEffect> timeline;
    friend bool operator==(const Entrance&, const Entrance&) = default;
};

}  // namespace fg::formats::ppt::model
