#pragma once
// Places and colours on a slide. Positions are master units, 576 to the
// inch; a slide of the on-screen show size is 5,760 x 4,320.

#include <cstdint>

namespace fg::formats::ppt::model {

inline constexpr std::int16_t kMasterUnitsPerInch = 576;
inline constexpr std::int16_t kSlideWidth = 5760;
inline constexpr std::int16_t kSlideHeight = 4320;

struct Rect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;

    std::int16_t width() const { return static_cast<std::int16_t>(right - left); }
    std::int16_t height() const { return static_cast<std::int16_t>(bottom - top); }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The whole slide: click areas and backgrounds cover it.
inline constexpr Rect kFullSlide{0, 0, kSlideWidth, kSlideHeight};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace fg::formats::ppt::model
