#pragma once
// The standard 16-colour palette of Windows, in the order of its indexes, as
// opaque pixels 0xAARRGGBB.

#include <array>
#include <cstdint>

namespace fg::formats {

inline constexpr std::array<std::uint32_t, 16> kWindowsPalette16 = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

}  // namespace fg::formats
