/*
 * Builds the table of the fourteen decorations once, as a function-local static on the first call,
 * and returns it by reference so that all callers share the same entries.
 */
#include "tools/wishes_assets/Decorations.h"

#include "tools/wishes_assets/DecorationArt.h"

namespace fg::tools {

namespace {

// Gives every frame the same delay, for example every(2, 15) makes two frames of 0.15 s each.
std::vector<std::uint16_t> every(int frames, std::uint16_t delay) {
    return std::vector<std::uint16_t>(static_cast<std::size_t>(frames), delay);
}

// The deer's 33 frames take 5.6 s: 32 of 0.17 s and one of 0.16 s.
std::vector<std::uint16_t> deerDelays() {
    auto delays = every(33, 17);
    delays.back() = 16;
    return delays;
}

// A loop count of 0 makes the animation repeat for ever.
constexpr std::uint16_t endless = 0;

}  // namespace

const std::vector<Decoration>& decorations() {
    // Each row lists, in Decoration's field order, the file name, the width and height in pixels,
    // the frame delays, the loop count and the drawing function.
    static const std::vector<Decoration> all = {
        {"lights-string.png", 204, 69, every(2, 15), endless, art::lightsString},
        {"vertical-lights-string.png", 69, 204, every(2, 25), endless, art::verticalLightsString},
        {"bauble.png", 32, 32, every(6, 13), endless, art::bauble},
        {"sparkle.png", 30, 28, every(18, 0), 1000, art::sparkle},
        {"deer.png", 58, 68, deerDelays(), endless, art::deer},
        {"fairy.png", 150, 113, every(29, 10), endless, art::fairy},
        {"fir-tree.png", 100, 127, every(3, 20), endless, art::firTree},
        {"long-lights-string.png", 551, 46, every(7, 10), endless, art::longLightsString},
        {"star.png", 36, 30, every(5, 25), 65512, art::star},
        {"unicorn.png", 133, 142, every(2, 20), endless, art::unicorn},
        {"bird.png", 350, 43, every(56, 4), endless, art::bird},
        {"angel.png", 112, 170, every(2, 30), endless, art::angel},
        {"garland.png", 532, 65, every(3, 50), endless, art::garland},
        {"wreath.png", 91, 102, every(4, 10), 1000, art::wreath},
    };
    return all;
}

}  // namespace fg::tools
