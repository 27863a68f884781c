/*
 * Builds the animation steps the seasonal wishes use. step fills the fields every step shares: its
 * order, automatic start, delay, effect and direction. withTree copies the delay into a single
 * timed effect for the later timing tree, turning every tree effect towards the top-left.
 * playsSound and startsClip skip withTree and mark the step as not built, so their shapes are on
 * the slide from the start.
 */
#include "tools/seasonal_wishes/Entrances.h"

namespace fg::tools::seasonal_wishes {

namespace {

using Effect = model::Entrance::Effect;
using Timed = model::TimedEffect;

model::Entrance step(std::uint16_t order, std::uint32_t delayMilliseconds, Effect effect, std::uint8_t direction) {
    model::Entrance entrance;
    entrance.order = order;
    // Every step starts by itself after its delay; none waits for a click.
    entrance.automatic = true;
    entrance.delayMilliseconds = delayMilliseconds;
    entrance.effect = effect;
    entrance.direction = direction;
    return entrance;
}

model::Entrance withTree(model::Entrance entrance, Timed::Kind kind) {
    Timed timed;
    timed.kind = kind;
    // Set for every kind, Appear and Random included, not only FlyIn.
    timed.direction = Timed::Direction::TopLeft;
    // The tree entry gets the same delay as the step, so both models start the shape at the same
    // moment.
    timed.delayMilliseconds = entrance.delayMilliseconds;
    entrance.timeline = {timed};
    return entrance;
}

}  // namespace

model::Entrance showsAtOnce(std::uint16_t order, std::uint32_t delayMilliseconds) {
    return withTree(step(order, delayMilliseconds, Effect::Appear, 0), Timed::Kind::Appear);
}

model::Entrance entersRandomly(std::uint16_t order, std::uint32_t delayMilliseconds) {
    return withTree(step(order, delayMilliseconds, Effect::Random, 0), Timed::Kind::Random);
}

model::Entrance fliesFromTopLeft(std::uint16_t order, std::uint32_t delayMilliseconds) {
    return withTree(step(order, delayMilliseconds, Effect::Fly, model::Entrance::kFromTopLeft), Timed::Kind::FlyIn);
}

model::Entrance stretchesAcross(std::uint16_t order, std::uint32_t delayMilliseconds, std::size_t sound) {
    model::Entrance entrance = step(order, delayMilliseconds, Effect::Fly, model::Entrance::kStretchAcross);
    entrance.sound = sound;
    return withTree(entrance, Timed::Kind::Stretch);
}

model::Entrance playsSound(std::uint16_t order, std::uint32_t delayMilliseconds, std::size_t sound) {
    model::Entrance entrance = step(order, delayMilliseconds, Effect::Appear, 0);
    entrance.built = false;
    entrance.sound = sound;
    return entrance;
}

model::Entrance startsClip(std::uint16_t order) {
    model::Entrance entrance = step(order, 0, Effect::Appear, 0);
    entrance.built = false;
    entrance.playsClip = true;
    // The clip plays for one slide only.
    entrance.clipSlides = 1;
    return entrance;
}

}  // namespace fg::tools::seasonal_wishes
