#pragma once
// Windows bitmap files: the 14-byte BITMAPFILEHEADER, then a packed DIB.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "formats/image/Image.h"

namespace fg::formats {

// bfType, bfSize, bfReserved1, bfReserved2, bfOffBits.
inline constexpr std::size_t kBitmapFileHeaderSize = 2 + 4 + 2 + 2 + 4;
inline constexpr std::size_t kBitsOffsetAt = kBitmapFileHeaderSize - 4;

// True when the bytes start like a bitmap file ("BM").
bool looksLikeBmp(Bytes file);

Result<Image> readBmp(Bytes file);

// A 24-bit bottom-up bitmap file.
Made<ByteVector> writeBmp(const Image& image);

}  // namespace fg::formats
