#pragma once
// Windows icon files: an ICONDIR, one ICONDIRENTRY per image, then each
// image as a DIB of twice its height (colour rows, then the AND mask).

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "formats/image/Image.h"

#include <vector>

namespace fg::formats {

inline constexpr std::size_t kIconDirSize = 6;
inline constexpr std::size_t kIconDirEntrySize = 16;

// True when the bytes start like an icon file.
bool looksLikeIco(Bytes file);

// Every image of the file, in stored order; pixels that the AND mask marks
// transparent get alpha 0.
Result<std::vector<Image>> readIco(Bytes file);

// Writes each image at 4 bits per pixel in the standard 16-colour palette;
// pixels with alpha 0 become transparent (index 0 with a set mask bit),
// every other pixel must be one of the palette's colours.
Made<ByteVector> writeIco(const std::vector<Image>& images);

}  // namespace fg::formats
