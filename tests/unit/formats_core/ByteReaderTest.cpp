/*
 * Checks ByteReader's little-endian reads, bounds and offsets, and that ByteWriter's finish checks
 * the size given up front.
 */
#include "formats/core/ByteReader.h"
#include "formats/core/ByteWriter.h"

#include <gtest/gtest.h>

using namespace fg::formats;

TEST(ByteReader, ReadsLittleEndianAndStopsAtTheEnd) {
    ByteVector data = ByteWriter().u16(0x1234).u32(0xDEADBEEF).i16(-2).buffer();
    ByteReader reader(data);
    EXPECT_EQ(*reader.u16(), 0x1234);
    EXPECT_EQ(*reader.u32(), 0xDEADBEEFu);
    EXPECT_EQ(*reader.i16(), -2);
    EXPECT_TRUE(reader.atEnd());
    auto past = reader.u8();
    ASSERT_FALSE(past.ok());
    // 2 + 4 + 2 bytes were read, so the failed read is reported at offset 8.
    EXPECT_EQ(past.error().offset, 8u);
}

TEST(ByteReader, SubReaderIsLimitedToItsLengthAndReportsAbsoluteOffsets) {
    ByteVector data = ByteWriter().u32(1).u32(2).u32(3).buffer();
    ByteReader outer(data);
    ASSERT_TRUE(outer.skip(4).ok());
    // sub takes the next 4 bytes and moves the outer reader past them, so outer then reads 3.
    auto inner = outer.sub(4);
    ASSERT_TRUE(inner.ok());
    EXPECT_EQ(*inner->u32(), 2u);
    auto beyond = inner->u8();
    ASSERT_FALSE(beyond.ok());
    // The inner reader started at 4, yet its error reports 8, the offset in the whole buffer.
    EXPECT_EQ(beyond.error().offset, 8u);
    EXPECT_EQ(*outer.u32(), 3u);
}

TEST(ByteReader, RejectsLengthsLargerThanWhatIsLeft) {
    ByteVector data(10);
    ByteReader reader(data);
    // A length of SIZE_MAX must fail as well.
    EXPECT_FALSE(reader.bytes(SIZE_MAX).ok());
    EXPECT_FALSE(reader.sub(11).ok());
    EXPECT_FALSE(reader.seek(11).ok());
    // Seeking to the very end is allowed; one byte past it is not.
    EXPECT_TRUE(reader.seek(10).ok());
    EXPECT_EQ(reader.offset(), 0u + 10u);
}

TEST(ByteReader, ExpectComparesAndDoesNotMoveOnMismatch) {
    ByteVector data = ByteWriter().text("RIFF").buffer();
    ByteReader reader(data);
    constexpr auto wave = tag("WAVE");
    EXPECT_FALSE(reader.expect(wave, "WAVE").ok());
    EXPECT_EQ(reader.offset(), 0u);
    constexpr auto riff = tag("RIFF");
    EXPECT_TRUE(reader.expect(riff, "RIFF").ok());
}

TEST(ByteWriter, FinishChecksTheComputedSize) {
    ByteWriter exact(6);
    exact.u16(1).u32(2);
    EXPECT_EQ(std::move(exact).finish().size(), 6u);
    ByteWriter wrong(5);
    wrong.u16(1).u32(2);
    // The writer was declared with 5 bytes but got 6, so finish throws.
    EXPECT_THROW(std::move(wrong).finish(), std::logic_error);
}
