#pragma once
// The animation steps of the seasonal wishes. Every step starts by itself
// the given time after the step before it has ended (the first after the
// slide's transition). A step that shows its shape is also written to the
// slide's timing tree of the later animation model, as the same effect after
// the same delay, so that readers that animate only from the trees show it
// too; steps that only play a sound or a clip are left out of the trees.

#include "formats/ppt/model/Animation.h"

#include <cstddef>
#include <cstdint>

namespace fg::tools::seasonal_wishes {

namespace model = formats::ppt::model;

// The shape shows at once when its step comes.
model::Entrance showsAtOnce(std::uint16_t order, std::uint32_t delayMilliseconds);
// An effect the show picks each time.
model::Entrance entersRandomly(std::uint16_t order, std::uint32_t delayMilliseconds);
// Flies in from the top-left corner.
model::Entrance fliesFromTopLeft(std::uint16_t order, std::uint32_t delayMilliseconds);
// Stretches out across from its centre line, playing `sound`.
model::Entrance stretchesAcross(std::uint16_t order, std::uint32_t delayMilliseconds, std::size_t sound);
// A shape on the slide from the start whose step only plays `sound`.
model::Entrance playsSound(std::uint16_t order, std::uint32_t delayMilliseconds, std::size_t sound);
// A clip's icon, on the slide from the start, whose step starts the clip
// for the one slide; the trees hold no clips.
model::Entrance startsClip(std::uint16_t order);

}  // namespace fg::tools::seasonal_wishes
