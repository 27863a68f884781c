#pragma once
// Reads a GIF87a or GIF89a file into frames of palette indices. Every block
// is bounds-checked; comment, plain-text and unknown application extensions
// are skipped; interlaced frames are put back in row order. Caps keep a
// hostile file from asking for more than a picture of gifMaxScreenPixels a
// frame and gifMaxTotalPixels in all.

#include "formats/core/ByteReader.h"
#include "formats/core/Result.h"
#include "formats/gif/GifAnimation.h"

#include <cstddef>

namespace fg::formats {

inline constexpr std::size_t gifMaxScreenPixels = std::size_t{1} << 24;
inline constexpr std::size_t gifMaxTotalPixels = std::size_t{1} << 26;

Result<GifAnimation> readGif(Bytes file);

}  // namespace fg::formats
