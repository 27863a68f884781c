/*
 * Tests the device-independent bitmap codec. Bitmaps written at 1, 4, 8 and 24 bits must decode to
 * the same pixels and have the expected size. Hand-built headers check top-down 32-bit rows and
 * reading only some stored rows, and both the reader and the writer must refuse malformed or
 * unsupported input.
 */
#include "formats/image/Dib.h"
#include "formats/image/WindowsPalette.h"

#include <gtest/gtest.h>

using namespace fg::formats;

namespace {

// A picture whose every pixel differs from its neighbours, drawn from the
// first `colours` entries of the palette.
Image pattern(int width, int height, std::size_t colours) {
    // The index x * 3 + y * 5 changes along both axes (with two colours it is a checkerboard), so
    // a misplaced row, nibble or bit shows up as a pixel mismatch.
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = kWindowsPalette16[static_cast<std::size_t>(x * 3 + y * 5) % colours];
    return image;
}

ByteVector dibHeader(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t colours = 0) {
    // Fields in info-header order: size 40, width, height (negative for top-down), one plane, bit
    // count, no compression, image size, two resolutions, colours used and colours important.
    return ByteWriter().u32(40).i32(width).i32(height).u16(1).u16(bits).u32(0).u32(0).i32(0).i32(0).u32(colours).u32(0).buffer();
}

}  // namespace

struct RoundTripCase {
    const char* name;
    unsigned bits;
    std::size_t colours;
    int width;
    int height;
};

class DibRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(DibRoundTrip, WrittenBitmapDecodesToTheSamePixels) {
    const RoundTripCase& c = GetParam();
    Image image = pattern(c.width, c.height, c.colours);
    std::span<const std::uint32_t> palette;
    // Indexed depths get a table of exactly `colours` entries; at 24 bits the palette stays empty.
    if (c.bits <= 8) palette = std::span(kWindowsPalette16).first(c.colours);
    auto dib = writeDib(image, c.bits, palette);
    ASSERT_TRUE(dib.ok()) << dib.error().describe();
    // The size is the 40-byte header, 4 bytes per table entry, and one row of dibStride bytes per
    // line. Under the DIB rule of 4-byte rows, 33 one-bit pixels take 5 bytes and a stride of 8.
    EXPECT_EQ(dib->size(), 40 + palette.size() * 4 + dibStride(static_cast<std::size_t>(c.width), c.bits) * static_cast<std::size_t>(c.height));
    auto decoded = decodeDib(*dib);
    ASSERT_TRUE(decoded.ok()) << decoded.error().describe();
    EXPECT_EQ(decoded->width, c.width);
    EXPECT_EQ(decoded->height, c.height);
    EXPECT_EQ(decoded->pixels, image.pixels);
}

// Each case's name becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Depths, DibRoundTrip,
                         testing::Values(RoundTripCase{"mono_odd_width", 1, 2, 13, 3},
                                         RoundTripCase{"mono_wider_than_a_word", 1, 2, 33, 2},
                                         RoundTripCase{"nibbles_odd_width", 4, 16, 7, 5},
                                         RoundTripCase{"bytes_padded", 8, 16, 5, 4},
                                         RoundTripCase{"true_colour_padded", 24, 16, 3, 3}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Dib, ReadsTopDownThirtyTwoBitRows) {
    // Two rows, the first stored row being the top one.
    ByteVector dib = dibHeader(2, -2, 32);
    ByteWriter bits;
    // Each pixel is written as a little-endian word, so its bytes are blue, green, red and unused;
    // the decoder must give the same RGB with alpha 0xFF.
    bits.u32(0x00112233).u32(0x00445566).u32(0x00778899).u32(0x00AABBCC);
    dib.insert(dib.end(), bits.buffer().begin(), bits.buffer().end());
    auto image = decodeDib(dib);
    ASSERT_TRUE(image.ok()) << image.error().describe();
    EXPECT_EQ(image->at(0, 0), 0xFF112233u);
    EXPECT_EQ(image->at(1, 0), 0xFF445566u);
    EXPECT_EQ(image->at(0, 1), 0xFF778899u);
    EXPECT_EQ(image->at(1, 1), 0xFFAABBCCu);
}

TEST(Dib, ExplicitHeightTakesTheFirstStoredRowsAsTheWholePicture) {
    // A bottom-up 1x4 8-bit bitmap; asked for 2 rows it is the first two
    // stored rows, the second stored row on top.
    ByteVector dib = dibHeader(1, 4, 8, 4);
    ByteWriter rest;
    rest.u32(0x000000FF).u32(0x0000FF00).u32(0x00FF0000).u32(0x00FFFFFF);  // colour table
    rest.u32(0).u32(1).u32(2).u32(3);                                      // rows, each padded to 4 bytes
    dib.insert(dib.end(), rest.buffer().begin(), rest.buffer().end());
    // Stored rows 0 and 1 hold indices 0 and 1. Bottom-up, stored row 0 is the lower one, so y = 1
    // gets table entry 0 (0x0000FF) and y = 0 gets entry 1 (0x00FF00), both with alpha 0xFF.
    auto image = decodeDib(dib, 2);
    ASSERT_TRUE(image.ok()) << image.error().describe();
    ASSERT_EQ(image->height, 2);
    EXPECT_EQ(image->at(0, 0), 0xFF00FF00u);
    EXPECT_EQ(image->at(0, 1), 0xFF0000FFu);
}

TEST(Dib, RejectsMalformedBitmaps) {
    struct Case {
        const char* name;
        ByteVector bytes;
    };
    auto withBits = [](ByteVector header, std::size_t bits) {
        header.resize(header.size() + bits);
        return header;
    };
    // For example, 4 x 4 at 24 bits needs four 12-byte rows (48 bytes) but gets 47. Byte 16 is the
    // compression field, set to 1 here. A height of INT32_MIN has no positive counterpart in 32
    // bits.
    const Case cases[] = {
        {"header cut short", ByteVector(20)},
        {"bits end early", withBits(dibHeader(4, 4, 24), 47)},
        {"palette cut short", withBits(dibHeader(4, 1, 8, 256), 100)},
        {"more colours than the depth", withBits(dibHeader(1, 1, 1, 3), 16)},
        {"pixel past the colour table", withBits(dibHeader(1, 1, 4, 2), 8 + 3)},
        {"run-length compressed", [] { ByteVector h = dibHeader(1, 1, 8); h[16] = std::byte{1}; h.resize(h.size() + 1024 + 4); return h; }()},
        {"sixteen bits per pixel", withBits(dibHeader(1, 1, 16), 4)},
        {"zero width", withBits(dibHeader(0, 1, 24), 4)},
        {"huge height", withBits(dibHeader(1, 0x7FFFFFFF, 24), 4)},
        {"most negative height", withBits(dibHeader(1, INT32_MIN, 24), 4)},
    };
    for (const Case& c : cases) {
        // Index 15 of a 2-colour table: set the pixel's nibble to 0xF.
        ByteVector bytes = c.bytes;
        // Byte 48 is the first pixel byte, after the 40-byte header and the 8-byte table, and a
        // 4-bit row keeps its first pixel in the high nibble.
        if (std::string(c.name) == "pixel past the colour table") bytes[40 + 8] = std::byte{0xF0};
        EXPECT_FALSE(decodeDib(bytes).ok()) << c.name;
    }
}

// The writer refuses, with a message, what it cannot write or what the
// reader would not take back.
TEST(Dib, WriterRefusesWhatItCannotWrite) {
    // Nine pixels are expected for 3 x 3, but only eight remain.
    Image pixelsShort(3, 3);
    pixelsShort.pixels.pop_back();
    struct Case {
        const char* name;
        Image image;
        unsigned bits;
        std::span<const std::uint32_t> palette;
    };
    const Case cases[] = {
        {"colour missing from the palette", Image(2, 1, 0xFF123456), 4, kWindowsPalette16},
        {"palette on true colour", Image(2, 1), 24, kWindowsPalette16},
        {"thirty-two bits", Image(2, 1), 32, {}},
        {"no pixels", Image(0, 0), 24, {}},
        {"fewer pixels than its size", pixelsShort, 24, {}},
        {"wider than a bitmap may be", Image(16385, 1), 24, {}},
    };
    // The reader accepts 32-bit rows above, yet the writer must refuse them, just as it refuses a
    // palette at 24 bits.
    for (const Case& c : cases) EXPECT_FALSE(writeDib(c.image, c.bits, c.palette).ok()) << c.name;
}
