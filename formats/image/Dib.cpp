/*
 * Reads and writes uncompressed DIBs. Reading takes two steps. readDibLayout checks the header
 * against fixed bounds, loads the colour table and keeps the bits after it as a span.
 * decodeDibRows then turns the first `rows` stored rows into a top-down Image. decodeDib chains
 * the two steps, taking the row count from biHeight when none is given. Writing first checks the
 * image with checkWritable. Then writeHeader, the RGBQUAD table and writeRows emit the same layout
 * bottom-up. writeIconDib states twice the height and appends a 1-bit AND mask after the colour
 * rows.
 */
#include "formats/image/Dib.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace fg::formats {
namespace {

// Bounds on what a picture may claim, so that no allocation follows an
// absurd header: large enough for any screen picture.
constexpr std::int64_t kMaxSide = 16384;
// 1 << 24 is 16,777,216 pixels, which is a 4096 by 4096 picture.
constexpr std::int64_t kMaxPixels = 1 << 24;

// Where each field stands in the stored header, for errors that name it.
constexpr std::size_t kWidthAt = offsetof(BITMAPINFOHEADER, biWidth);
constexpr std::size_t kHeightAt = offsetof(BITMAPINFOHEADER, biHeight);
constexpr std::size_t kBitCountAt = offsetof(BITMAPINFOHEADER, biBitCount);
constexpr std::size_t kCompressionAt = offsetof(BITMAPINFOHEADER, biCompression);
constexpr std::size_t kColoursUsedAt = offsetof(BITMAPINFOHEADER, biClrUsed);

// 32 bits is accepted for reading only; checkWritable refuses it for writing.
bool supportedBitCount(unsigned bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// The fields are read one by one, so only the 40 bytes of the base header are consumed even when
// biSize is larger.
Result<BITMAPINFOHEADER> readHeader(ByteReader& reader) {
    BITMAPINFOHEADER h;
    FG_TRY(h.biSize, reader.u32());
    FG_TRY(h.biWidth, reader.i32());
    FG_TRY(h.biHeight, reader.i32());
    FG_TRY(h.biPlanes, reader.u16());
    FG_TRY(h.biBitCount, reader.u16());
    FG_TRY(h.biCompression, reader.u32());
    FG_TRY(h.biSizeImage, reader.u32());
    FG_TRY(h.biXPelsPerMeter, reader.i32());
    FG_TRY(h.biYPelsPerMeter, reader.i32());
    FG_TRY(h.biClrUsed, reader.u32());
    FG_TRY(h.biClrImportant, reader.u32());
    return h;
}

}  // namespace

Result<DibLayout> readDibLayout(Bytes dib, int rows) {
    ByteReader reader(dib);
    DibLayout layout;
    FG_TRY(layout.header, readHeader(reader));
    const BITMAPINFOHEADER& h = layout.header;
    if (h.biSize < kBitmapInfoHeaderSize) return Error{"bitmap header shorter than BITMAPINFOHEADER", offsetof(BITMAPINFOHEADER, biSize)};
    // Later header versions only add fields after these; skip them.
    FG_CHECK(reader.seek(0));
    // Rewinding and then skipping biSize lands just after a longer header. If biSize runs past the
    // dib, the error from skip is returned.
    FG_CHECK(reader.skip(h.biSize));
    if (h.biCompression != BI_RGB) return Error{"compressed bitmaps are not supported", kCompressionAt};
    if (!supportedBitCount(h.biBitCount))
        return Error{"unsupported bits per pixel: " + std::to_string(h.biBitCount), kBitCountAt};
    if (h.biWidth <= 0 || h.biWidth > kMaxSide) return Error{"bitmap width out of range", kWidthAt};
    // Held as int64_t so that the range test and the negation below cannot overflow.
    std::int64_t height = h.biHeight;
    if (height == 0 || height < -kMaxSide || height > kMaxSide) return Error{"bitmap height out of range", kHeightAt};
    layout.width = h.biWidth;
    // A positive biHeight means bottom-up rows; -16 gives storedHeight 16 with bottomUp false.
    layout.bottomUp = height > 0;
    layout.storedHeight = static_cast<int>(height > 0 ? height : -height);
    // rows is what the caller needs: readBmp asks for 1 and decodes the real height later, and an
    // icon asks for half its stored height.
    if (rows <= 0 || rows > layout.storedHeight) return Error{"bitmap has fewer rows than needed", kHeightAt};
    // Only the rows asked for are bounded, and int64_t keeps the product exact: width 4096 with
    // 4096 rows passes, and 4097 rows fail.
    if (static_cast<std::int64_t>(layout.width) * rows > kMaxPixels) return Error{"bitmap too large", kWidthAt};

    if (h.biBitCount <= 8) {
        // 1 bit gives 2 colours, 8 bits gives 256.
        const std::uint32_t maxColours = 1u << h.biBitCount;
        const std::uint32_t colours = h.biClrUsed == 0 ? maxColours : h.biClrUsed;
        if (colours > maxColours) return Error{"colour table larger than the bit depth allows", kColoursUsedAt};
        // The table is read through its own reader of exactly colours * 4 bytes, so the bits start
        // right after it.
        FG_TRY(ByteReader table, reader.sub(colours * 4));
        layout.palette.reserve(colours);
        for (std::uint32_t i = 0; i < colours; ++i) {
            FG_TRY(std::uint32_t quad, table.u32());  // RGBQUAD: blue, green, red, reserved
            // The reserved byte in the top 8 bits is replaced by opaque alpha, leaving red, green
            // and blue in place.
            layout.palette.push_back(0xFF000000u | (quad & 0x00FFFFFFu));
        }
    }
    // Width 5 at 4 bits is 20 bits, which becomes 4 bytes; width 3 at 24 bits is 72 bits, which
    // becomes 12 bytes. Since width is at least 1, stride is at least 4.
    layout.stride = dibStride(static_cast<std::size_t>(layout.width), h.biBitCount);
    // The bits go to the end of the given bytes; only the rows asked for
    // must be present (a wider biSizeImage is not trusted).
    FG_TRY(layout.bits, reader.bytes(reader.remaining()));
    // Integer division counts whole rows only, so a partial last row does not count.
    if (layout.bits.size() / layout.stride < static_cast<std::size_t>(rows))
        return Error{"bitmap bits end before row " + std::to_string(rows), dib.size()};
    return layout;
}

Result<Image> decodeDibRows(const DibLayout& layout, int rows, int firstRow) {
    // Rows are counted in the picture `rows` high made of the first `rows`
    // stored rows (for an icon, its colour part).
    if (rows <= 0 || rows > layout.storedHeight || layout.bits.size() / layout.stride < static_cast<std::size_t>(rows))
        return Error{"bitmap has fewer rows than needed", 0};
    if (firstRow < 0 || firstRow >= rows) return Error{"first row outside the bitmap", 0};
    const int outRows = rows - firstRow;
    Image image(layout.width, outRows);
    const unsigned bits = layout.header.biBitCount;
    for (int y = 0; y < outRows; ++y) {
        const int pictureRow = firstRow + y;
        // The flip is within the `rows`-high picture, not storedHeight. With rows 16 and a stored
        // height of 32, picture row 0 is stored row 15, the last colour row before an icon's mask.
        const std::size_t stored = static_cast<std::size_t>(layout.bottomUp ? rows - 1 - pictureRow : pictureRow);
        ByteReader row(layout.bits.subspan(stored * layout.stride, layout.stride));
        for (int x = 0; x < layout.width; ++x) {
            std::uint32_t pixel = 0;
            if (bits <= 8) {
                // Pixels pack from the high bits. At 4 bits, x = 3 gives bitOffset 12, which is
                // byte 1 with shift 8 - 4 - 4 = 0, the low nibble.
                const std::size_t bitOffset = static_cast<std::size_t>(x) * bits;
                FG_CHECK(row.seek(bitOffset / 8));
                FG_TRY(std::uint8_t byte, row.u8());
                const unsigned shift = 8 - bits - static_cast<unsigned>(bitOffset % 8);
                const unsigned index = (byte >> shift) & ((1u << bits) - 1);
                // A biClrUsed below the full table leaves some indices with no entry, so each
                // index is checked.
                if (index >= layout.palette.size())
                    return Error{"pixel refers past the colour table", row.absoluteOffset()};
                pixel = layout.palette[index];
            } else {
                FG_TRY(std::uint8_t blue, row.u8());
                FG_TRY(std::uint8_t green, row.u8());
                FG_TRY(std::uint8_t red, row.u8());
                // The fourth byte of a 32-bit pixel is dropped, so every decoded pixel is opaque.
                if (bits == 32) FG_CHECK(row.skip(1));
                pixel = 0xFF000000u | std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue;
            }
            image.at(x, y) = pixel;
        }
    }
    return image;
}

Result<Image> decodeDib(Bytes dib, int height) {
    FG_TRY(DibLayout layout, readDibLayout(dib, height));
    return decodeDibRows(layout, height);
}

Result<Image> decodeDib(Bytes dib) {
    ByteReader reader(dib);
    // Only biHeight is read here; readDibLayout checks the rest of the header.
    FG_CHECK(reader.skip(kHeightAt));
    FG_TRY(std::int32_t height, reader.i32());
    if (height == 0 || height < -kMaxSide || height > kMaxSide) return Error{"bitmap height out of range", kHeightAt};
    return decodeDib(dib, height > 0 ? height : -height);
}

namespace {

// What the reader would take back: a picture of the bounds above.
Done checkWritable(const Image& image, unsigned bitCount, std::span<const std::uint32_t> palette) {
    if (image.width <= 0 || image.height <= 0) return Message("empty image");
    // image.at assumes the pixel vector matches width times height.
    if (static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) != image.pixels.size())
        return Message("image pixels do not match its size");
    if (image.width > kMaxSide || image.height > kMaxSide ||
        static_cast<std::int64_t>(image.width) * image.height > kMaxPixels)
        return Message("image larger than a bitmap may be");
    // 32 bits is refused because writeRows has no branch for it.
    if (!supportedBitCount(bitCount) || bitCount == 32) return Message("unsupported bits per pixel for writing");
    // Indexed depths need 1 to 2^bitCount colours, for example at most 16 at 4 bits.
    if (bitCount <= 8 && (palette.empty() || palette.size() > (1u << bitCount)))
        return Message("palette does not fit the bit depth");
    if (bitCount > 8 && !palette.empty()) return Message("true-colour bitmaps take no palette");
    return success();
}

void writeHeader(ByteWriter& out, int width, int storedHeight, unsigned bitCount, std::size_t imageSize,
                 std::size_t colours) {
    // biClrUsed 0 means the full table of the depth.
    const std::size_t fullTable = bitCount <= 8 ? std::size_t{1} << bitCount : 0;
    out.u32(static_cast<std::uint32_t>(kBitmapInfoHeaderSize))  // biSize
        .i32(width)                                             // biWidth
        .i32(storedHeight)                                      // biHeight: bottom-up
        .u16(1)                                                 // biPlanes
        .u16(static_cast<std::uint16_t>(bitCount))              // biBitCount
        .u32(BI_RGB)                                            // biCompression
        .u32(static_cast<std::uint32_t>(imageSize))             // biSizeImage
        .i32(0)                                                 // biXPelsPerMeter
        .i32(0)                                                 // biYPelsPerMeter
        .u32(static_cast<std::uint32_t>(colours == fullTable ? 0 : colours))  // biClrUsed
        .u32(0);                                                // biClrImportant
}

// Rows bottom-up; a pixel with alpha 0 is written as palette index 0 when
// `transparentAsZero` (icons hide it with their mask).
Done writeRows(ByteWriter& out, const Image& image, unsigned bitCount, std::span<const std::uint32_t> palette,
                 bool transparentAsZero) {
    const std::size_t stride = dibStride(static_cast<std::size_t>(image.width), bitCount);
    for (int y = image.height - 1; y >= 0; --y) {
        // Marks the start of the row, so that the padding below brings it to exactly stride bytes.
        const std::size_t rowStart = out.size();
        if (bitCount == 24) {
            for (int x = 0; x < image.width; ++x) {
                const std::uint32_t p = image.at(x, y);
                // Blue, green, then red, taken from the low three bytes; alpha is dropped.
                out.u8(static_cast<std::uint8_t>(p)).u8(static_cast<std::uint8_t>(p >> 8)).u8(static_cast<std::uint8_t>(p >> 16));
            }
        } else {
            unsigned accumulator = 0;
            unsigned filled = 0;
            for (int x = 0; x < image.width; ++x) {
                const std::uint32_t pixel = image.at(x, y);
                unsigned index = 0;
                // A hidden pixel takes index 0 without a lookup, so its colour need not be in the
                // palette.
                if (!(transparentAsZero && pixel >> 24 == 0)) {
                    const std::uint32_t rgb = pixel & 0x00FFFFFFu;
                    // Returns the first match, so a colour listed twice always takes the lower
                    // index.
                    auto found = std::find_if(palette.begin(), palette.end(),
                                              [rgb](std::uint32_t c) { return (c & 0x00FFFFFFu) == rgb; });
                    if (found == palette.end())
                        return Message("pixel colour not in the palette at " + std::to_string(x) + "," + std::to_string(y));
                    index = static_cast<unsigned>(found - palette.begin());
                }
                // Earlier pixels move toward the high bits. Since 1, 4 and 8 all divide 8, filled
                // reaches exactly 8.
                accumulator = accumulator << bitCount | index;
                filled += bitCount;
                if (filled == 8) {
                    out.u8(static_cast<std::uint8_t>(accumulator));
                    accumulator = 0;
                    filled = 0;
                }
            }
            // A partial last byte is left-aligned: at 4 bits and width 3, the third index moves
            // into the high nibble.
            if (filled > 0) out.u8(static_cast<std::uint8_t>(accumulator << (8 - filled)));
        }
        // Width 3 at 24 bits writes 9 bytes, then 3 zero bytes to reach the stride of 12.
        out.zeros(stride - (out.size() - rowStart));
    }
    return success();
}

}  // namespace

Made<ByteVector> writeDib(const Image& image, unsigned bitCount, std::span<const std::uint32_t> palette) {
    FG_CHECK(checkWritable(image, bitCount, palette));
    const std::size_t imageSize = dibStride(static_cast<std::size_t>(image.width), bitCount) * static_cast<std::size_t>(image.height);
    // Sized up front for the header, the table and every padded row.
    ByteWriter out(kBitmapInfoHeaderSize + palette.size() * 4 + imageSize);
    writeHeader(out, image.width, image.height, bitCount, imageSize, palette.size());
    // The RGBQUAD reserved byte is written as 0.
    for (std::uint32_t colour : palette) out.u32(colour & 0x00FFFFFFu);  // RGBQUAD
    FG_CHECK(writeRows(out, image, bitCount, palette, false));
    return std::move(out).finish();
}

Made<ByteVector> writeIconDib(const Image& image, unsigned bitCount, std::span<const std::uint32_t> palette) {
    FG_CHECK(checkWritable(image, bitCount, palette));
    const auto rows = static_cast<std::size_t>(image.height);
    const std::size_t colourSize = dibStride(static_cast<std::size_t>(image.width), bitCount) * rows;
    // One bit per pixel, padded to 4 bytes: 32 pixels take 4 bytes, 33 take 8.
    const std::size_t maskStride = dibStride(static_cast<std::size_t>(image.width), 1);
    const std::size_t maskSize = maskStride * rows;
    ByteWriter out(kBitmapInfoHeaderSize + palette.size() * 4 + colourSize + maskSize);
    // The stated height and biSizeImage cover both parts. The even height is what readIconLayout
    // requires.
    writeHeader(out, image.width, 2 * image.height, bitCount, colourSize + maskSize, palette.size());
    for (std::uint32_t colour : palette) out.u32(colour & 0x00FFFFFFu);  // RGBQUAD
    // Transparent pixels take index 0; the mask below hides them.
    FG_CHECK(writeRows(out, image, bitCount, palette, true));
    // AND mask: a set bit leaves the screen showing through.
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskStride, 0);
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) >> 24 == 0) row[static_cast<std::size_t>(x) / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        for (std::uint8_t byte : row) out.u8(byte);
    }
    return std::move(out).finish();
}

}  // namespace fg::formats
