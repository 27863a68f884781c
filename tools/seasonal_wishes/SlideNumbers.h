#pragma once
// Where each part of the seasonal wishes stands in the slide list. Numbers
// count from 1, as the show numbers its slides.

#include <cstddef>

namespace fg::tools::seasonal_wishes::slides {

using Number = std::size_t;

inline constexpr std::size_t kWishCount = 12;

inline constexpr Number kTitle = 1;
inline constexpr Number kMenu = 2;
inline constexpr Number kIntroduction = 3;
// The wish series: wish n on slide kFirstWish + n - 1.
inline constexpr Number kFirstWish = 4;
inline constexpr Number kLastWish = kFirstWish + kWishCount - 1;
// The photo show: wish n over a photo on slide kFirstPhoto + n - 1, then the
// last wish again with the course advert shown from the start.
inline constexpr Number kFirstPhoto = kLastWish + 1;
inline constexpr Number kLastPhoto = kFirstPhoto + kWishCount - 1;
inline constexpr Number kAdvertPhoto = kLastPhoto + 1;
inline constexpr Number kEnd = kAdvertPhoto + 1;
inline constexpr Number kSoundFolder = kEnd + 1;
inline constexpr std::size_t kSlideCount = kSoundFolder;

static_assert(kFirstPhoto == 16 && kAdvertPhoto == 28 && kSlideCount == 30);

}  // namespace fg::tools::seasonal_wishes::slides
