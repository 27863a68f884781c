/*
 * Tests BMP files and icon files built on DIBs. A BMP written from pixels must read back the same
 * and keep the standard file-header fields, and a bad bits offset or a cut file must be refused.
 * Icons must keep every image and its transparency, and malformed directories must be refused. A
 * file whose entries all point at one stored image must stay within one bound on the pixels of the
 * whole file.
 */
#include "formats/image/Bmp.h"
#include "formats/image/Dib.h"
#include "formats/image/Ico.h"
#include "formats/image/WindowsPalette.h"

#include <gtest/gtest.h>

using namespace fg::formats;

TEST(Bmp, RoundTripKeepsPixelsAndHasTheStandardLayout) {
    Image image(3, 2);
    for (int i = 0; i < 6; ++i) image.pixels[static_cast<std::size_t>(i)] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x102030);
    auto file = writeBmp(image);
    ASSERT_TRUE(file.ok());
    // 14 + 40 + two rows of 9 bytes padded to 12.
    EXPECT_EQ(file->size(), 14u + 40u + 24u);
    ByteReader header(*file);
    // Skips the two-byte magic to read the file size, then the 4 reserved bytes to read the bits
    // offset: 54 is 14 + 40 with no palette.
    ASSERT_TRUE(header.skip(2).ok());
    EXPECT_EQ(*header.u32(), file->size());
    ASSERT_TRUE(header.skip(4).ok());
    EXPECT_EQ(*header.u32(), 54u);
    EXPECT_TRUE(looksLikeBmp(*file));
    auto back = readBmp(*file);
    ASSERT_TRUE(back.ok()) << back.error().describe();
    EXPECT_EQ(back->pixels, image.pixels);
}

TEST(Bmp, RejectsBitsOffsetInsideTheHeadersOrPastTheEnd) {
    auto file = *writeBmp(Image(1, 1));
    // The offset is little-endian at byte 10. 20 points inside the headers, and 5000 points past
    // this 58-byte file (54 + one 3-byte row padded to 4).
    for (std::uint32_t offset : {20u, 5000u}) {
        ByteVector bad = file;
        bad[10] = static_cast<std::byte>(offset & 0xFF);
        bad[11] = static_cast<std::byte>(offset >> 8);
        EXPECT_FALSE(readBmp(bad).ok()) << offset;
    }
    // Thirty bytes end inside the info header.
    EXPECT_FALSE(readBmp(std::span(file).first(30)).ok());
}

TEST(Ico, RoundTripKeepsEveryImageAndItsTransparency) {
    Image large(32, 32, kWindowsPalette16[11]);
    large.at(0, 0) = kWindowsPalette16[9];
    large.at(31, 31) = kWindowsPalette16[12];
    Image small(16, 16, 0x00000000);  // transparent
    small.at(3, 4) = kWindowsPalette16[13];
    // The sizes below fit 4-bit images with a 16-colour table and a 1-bit mask: 32 rows of 16 and
    // of 4 bytes, then 16 rows of 8 bytes and 16 rows of 2 bytes padded to 4.
    auto file = writeIco({large, small});
    ASSERT_TRUE(file.ok()) << file.error().describe();
    // Directory, then 40 + 64 + 512 + 128 and 40 + 64 + 128 + 64 bytes.
    EXPECT_EQ(file->size(), 6u + 2 * 16u + 744u + 296u);
    EXPECT_TRUE(looksLikeIco(*file));
    auto images = readIco(*file);
    ASSERT_TRUE(images.ok()) << images.error().describe();
    ASSERT_EQ(images->size(), 2u);
    EXPECT_EQ((*images)[0].pixels, large.pixels);
    EXPECT_EQ((*images)[1].width, 16);
    EXPECT_EQ((*images)[1].at(3, 4), kWindowsPalette16[13]);
    // Transparent pixels must come back with alpha 0; their colour bits are not compared.
    EXPECT_EQ((*images)[1].at(0, 0) >> 24, 0u);
    EXPECT_EQ((*images)[1].at(15, 15) >> 24, 0u);
}

TEST(Ico, RejectsMalformedFiles) {
    ByteVector good = *writeIco({Image(16, 16, kWindowsPalette16[1])});
    auto patched = [&](std::size_t at, std::uint8_t value) {
        ByteVector bad = good;
        bad[at] = std::byte{value};
        return bad;
    };
    struct Case {
        const char* name;
        ByteVector bytes;
    };
    // Offsets: type at 2, count at 4 (setting byte 5 asks for 257 entries), the entry's size at 14
    // and its offset at 18, and the DIB height at 22 + 8. An icon's DIB height counts the image
    // and its mask, so an odd value cannot be split.
    const Case cases[] = {
        {"not an icon type", patched(2, 2)},
        {"no images", patched(4, 0)},
        {"entry past the directory", patched(5, 1)},
        {"image offset past the end", patched(18 + 3, 0x10)},
        {"image size past the end", patched(14 + 2, 0x10)},
        {"odd stored height", patched(22 + 8, 31)},
        {"mask cut short", ByteVector(good.begin(), good.end() - 1)},
    };
    for (const Case& c : cases) EXPECT_FALSE(readIco(c.bytes).ok()) << c.name;
}

// Every entry of the directory may point at the same stored image, so a
// small file can ask for many large images: the pixels of all images of a
// file together are bounded (64 images of 256 x 256), not each image's.
TEST(Ico, BoundsThePixelsOfTheWholeFile) {
    const std::uint32_t monochrome[] = {0xFF000000, 0xFFFFFFFF};
    const ByteVector image = *writeIconDib(Image(512, 512, 0xFF000000), 1, monochrome);
    auto sharingOneImage = [&](std::uint16_t entries) {
        // Every entry gets the same offset, just past the directory, so the single image follows
        // all the entries.
        const std::size_t imageOffset = kIconDirSize + kIconDirEntrySize * entries;
        ByteWriter out;
        out.u16(0).u16(1).u16(entries);
        for (std::uint16_t i = 0; i < entries; ++i)
            out.u8(0).u8(0).u8(2).u8(0).u16(1).u16(1)
                .u32(static_cast<std::uint32_t>(image.size()))
                .u32(static_cast<std::uint32_t>(imageOffset));
        out.bytes(image);
        return std::move(out).finish();
    };
    struct Case {
        std::uint16_t entries;
        bool readable;  // 512 x 512 pixels each: 16 of them are exactly the bound
    };
    // 16 x 512 x 512 = 4194304 pixels, the same as 64 x 256 x 256, so 16 entries reach the bound
    // exactly and 17 exceed it.
    for (const Case c : {Case{1, true}, Case{16, true}, Case{17, false}, Case{64, false}}) {
        const ByteVector file = sharingOneImage(c.entries);
        // A one-bit image keeps the file small while it still asks for up to 64 x 262144 pixels.
        EXPECT_LT(file.size(), 70'000u);
        auto images = readIco(file);
        EXPECT_EQ(images.ok(), c.readable) << c.entries;
        if (images.ok()) {
            EXPECT_EQ(images->size(), c.entries);
        }
    }
}
