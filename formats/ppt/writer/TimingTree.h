#pragma once
// A slide's animation in the later model: a timing tree of time nodes, kept
// in the slide's program tag ("___PPT10"), which some readers animate from
// instead of the AnimationInfo records. Every step starts by itself after
// the one before has ended: the tree's main sequence holds one group that
// starts with the slide, and in it each step begins at the sum of the delays
// and lengths of the steps before it.

#include "formats/ppt/Record.h"
#include "formats/ppt/model/Slide.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fg::formats::ppt {

// One effect on one shape.
struct TimedStep {
    std::uint32_t spid = 0;
    model::TimedEffect effect;
};

class TimingTree {
public:
    static constexpr std::u16string_view kTagName = u"___PPT10";
    // An appearance takes one millisecond.
    static constexpr std::int32_t kAppearLength = 1;

    // The timeline effects of the slide's shapes in their animation order
    // (shapes of the same order back to front). spids: the id of each shape.
    static std::vector<TimedStep> steps(const model::Slide& slide, const std::vector<std::uint32_t>& spids);
    // The ProgTags record that holds the tree; none for no steps.
    static std::optional<Record> programTags(const std::vector<TimedStep>& steps);
    // The time node container alone, as the tag's data holds it.
    static Record root(const std::vector<TimedStep>& steps);
    // How long the effect runs once started.
    static std::int32_t length(const model::TimedEffect& effect);
};

}  // namespace fg::formats::ppt
