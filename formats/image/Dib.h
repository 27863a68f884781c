#pragma once
// Device-independent bitmaps: a BITMAPINFOHEADER, a colour table for up to
// 8 bits per pixel, then rows padded to 4 bytes, bottom-up unless the height
// is negative. Only uncompressed (BI_RGB) bitmaps of 1, 4, 8, 24 and 32 bits
// per pixel occur in our pictures.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "formats/image/Image.h"

#include <cstdint>
#include <span>

namespace fg::formats {

inline constexpr std::size_t kBitmapInfoHeaderSize = 40;

// The fields in stored order; the struct has the stored size and layout.
struct BITMAPINFOHEADER {
    std::uint32_t biSize = kBitmapInfoHeaderSize;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == kBitmapInfoHeaderSize);
inline constexpr std::uint32_t BI_RGB = 0;

// Bytes in one stored row: whole 32-bit words.
constexpr std::size_t dibStride(std::size_t width, unsigned bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

// A DIB whose header and colour table were read and whose bits were found
// long enough for `rows` rows.
struct DibLayout {
    BITMAPINFOHEADER header;
    int width = 0;
    int storedHeight = 0;  // rows in the stored bitmap (absolute biHeight)
    bool bottomUp = true;
    std::vector<std::uint32_t> palette;  // 0xAARRGGBB, opaque
    Bytes bits;                          // everything after the colour table
    std::size_t stride = 0;
};

// Reads the header and colour table; the bits must hold at least `rows` rows.
Result<DibLayout> readDibLayout(Bytes dib, int rows);

// Decodes `rows` rows (counted from the top of the picture) of a laid-out DIB.
Result<Image> decodeDibRows(const DibLayout& layout, int rows, int firstRow = 0);

// The whole picture of a packed DIB (header, colour table, bits).
Result<Image> decodeDib(Bytes dib);
// Only `height` rows: an icon's DIB states twice the image height, its
// colour rows followed by the AND mask.
Result<Image> decodeDib(Bytes dib, int height);

// A packed bottom-up BI_RGB DIB. For 1, 4 and 8 bits every pixel must be one
// of the palette's colours (compared without alpha); 24 bits takes no palette.
Made<ByteVector> writeDib(const Image& image, unsigned bitCount, std::span<const std::uint32_t> palette = {});

// An icon's image: a header of twice the height, the colour rows, then the
// AND mask (set where the pixel's alpha is 0; such pixels take index 0).
Made<ByteVector> writeIconDib(const Image& image, unsigned bitCount, std::span<const std::uint32_t> palette);

}  // namespace fg::formats
