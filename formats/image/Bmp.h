#pragma once
// Windows bitmap files: the 14-byte BITMAPFILEHEADER, then a packed DIB.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "formats/image/Image.h"

namespace fg::formats {

inline constexpr std::size_t kBitmapFileHeaderSize = 14;

// True when the bytes start like a bitmap file ("BM").
bool looksLikeBmp(Bytes file);

Result<Image> readBmp(Bytes file);

// A 24-bit bottom-up bitmap file.
Result<ByteVector> writeBmp(const Image& image);

}  // namespace fg::formats
