#include "screens/common/Colour.h"

#include <array>

namespace fg::screens {
namespace {

constexpr std::size_t kSystemColours = 31;
using Scheme = std::array<Rgb, kSystemColours>;

// Indexes 0 to 30 of the window system's colour table.
constexpr Scheme kClassic = {{
    {192, 192, 192}, {0, 128, 128}, {0, 0, 128}, {128, 128, 128},   // scroll bar, desktop, active/inactive caption
    {192, 192, 192}, {255, 255, 255}, {0, 0, 0}, {0, 0, 0},          // menu, window, window frame, menu text
    {0, 0, 0}, {255, 255, 255}, {192, 192, 192}, {192, 192, 192},    // window text, caption text, active/inactive border
    {128, 128, 128}, {0, 0, 128}, {255, 255, 255}, {192, 192, 192},  // app workspace, highlight, highlight text, button face
    {128, 128, 128}, {128, 128, 128}, {0, 0, 0}, {192, 192, 192},    // button shadow, grey text, button text, inactive caption text
    {255, 255, 255}, {0, 0, 0}, {192, 192, 192}, {0, 0, 0},          // button highlight, 3-D dark shadow, 3-D light, info text
    {255, 255, 225}, {180, 180, 180}, {0, 0, 255}, {16, 132, 208},   // info background, -, hot light, gradient captions
    {181, 181, 181}, {192, 192, 192}, {0, 0, 0},
}};

constexpr Scheme kLaterWindows = {{
    {200, 200, 200}, {0, 0, 0}, {153, 180, 209}, {191, 205, 219},
    {240, 240, 240}, {255, 255, 255}, {100, 100, 100}, {0, 0, 0},
    {0, 0, 0}, {0, 0, 0}, {180, 180, 180}, {244, 247, 252},
    {171, 171, 171}, {0, 120, 215}, {255, 255, 255}, {240, 240, 240},
    {160, 160, 160}, {109, 109, 109}, {0, 0, 0}, {0, 0, 0},
    {255, 255, 255}, {105, 105, 105}, {227, 227, 227}, {0, 0, 0},
    {255, 255, 225}, {0, 0, 0}, {0, 102, 204}, {185, 209, 234},
    {215, 228, 242}, {240, 240, 240}, {0, 0, 0},
}};

}  // namespace

Rgb systemColour(ColourScheme scheme, std::uint8_t index) {
    if (index >= kSystemColours) return {};
    return scheme == ColourScheme::Classic ? kClassic[index] : kLaterWindows[index];
}

Rgb Colour::resolve(ColourScheme scheme) const {
    if (isSystem()) return systemColour(scheme, systemIndex());
    return {static_cast<std::uint8_t>(stored_), static_cast<std::uint8_t>(stored_ >> 8),
            static_cast<std::uint8_t>(stored_ >> 16)};
}

}  // namespace fg::screens
