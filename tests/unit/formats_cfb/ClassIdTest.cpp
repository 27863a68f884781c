/*
 * Checks that class IDs parse from braced text into the 16 bytes a compound file stores and print
 * back in upper case. Also checks that file times convert both ways between calendar fields and
 * ticks, and that impossible dates are refused.
 */
#include "formats/cfb/ClassId.h"
#include "formats/cfb/FileTime.h"

#include <gtest/gtest.h>

using namespace fg::formats;
using namespace fg::formats::cfb;

TEST(ClassId, ParsesToTheStoredByteOrderAndPrintsBack) {
    // Mixed-case hex is accepted, and printing back gives upper case.
    auto id = ClassId::parse("{64818d10-4F9B-11CF-86EA-00AA00B929E8}");
    ASSERT_TRUE(id.ok());
    // Stored: first group little-endian, then 9B 4F, CF 11, then the rest as written.
    const std::uint8_t stored[16] = {0x10, 0x8D, 0x81, 0x64, 0x9B, 0x4F, 0xCF, 0x11,
                                     0x86, 0xEA, 0x00, 0xAA, 0x00, 0xB9, 0x29, 0xE8};
    // For example, the first group 64818D10 becomes 10 8D 81 64 in bytes 0 to 3.
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(id->bytes[i], std::byte{stored[i]}) << i;
    EXPECT_EQ(id->toString(), "{64818D10-4F9B-11CF-86EA-00AA00B929E8}");
    EXPECT_FALSE(id->isNull());

    // The constant form stores the same bytes, at compile time.
    constexpr ClassId constant =
        ClassId::fromFields(0x64818D10, 0x4F9B, 0x11CF, {0x86, 0xEA, 0x00, 0xAA, 0x00, 0xB9, 0x29, 0xE8});
    static_assert(constant.bytes[0] == std::byte{0x10} && constant.bytes[5] == std::byte{0x4F});
    EXPECT_EQ(constant, *id);
}

TEST(ClassId, RejectsMalformedText) {
    // Each text fails for one reason: it is empty, it has no braces, it is one digit short, it has
    // '+' in place of '-', or it has the non-hex 'G'.
    for (const char* text : {"", "64818D10-4F9B-11CF-86EA-00AA00B929E8", "{64818D10-4F9B-11CF-86EA-00AA00B929E}",
                             "{64818D10+4F9B-11CF-86EA-00AA00B929E8}", "{64818D1G-4F9B-11CF-86EA-00AA00B929E8}"}) {
        EXPECT_FALSE(ClassId::parse(text).ok()) << text;
    }
}

TEST(FileTime, ConvertsTheDocumentStampsBothWays) {
    // Expected ticks computed independently (Python datetime arithmetic).
    struct Case {
        UtcDateTime time;
        std::uint64_t ticks;
    };
    const Case cases[] = {
        {{2007, 12, 26, 10, 58, 30, 46}, 128431403100460000},
        {{2010, 7, 24, 13, 46, 16, 546}, 129244527765460000},
        {{2010, 7, 24, 13, 45, 34, 546}, 129244527345460000},
        {{2010, 7, 24, 13, 46, 16, 671}, 129244527766710000},
        {{2010, 7, 24, 13, 46, 16, 718}, 129244527767180000},
        {{1970, 1, 1, 0, 0, 0, 0}, 116444736000000000},
        {{1601, 1, 1, 0, 0, 0, 0}, 0},
    };
    // Ticks count 100-nanosecond steps from 1601-01-01 UTC, so the 1601 case is 0 and 46 ms add
    // 460,000 to a whole second.
    for (const Case& c : cases) {
        auto time = FileTime::fromUtc(c.time);
        ASSERT_TRUE(time.ok());
        EXPECT_EQ(time->ticks, c.ticks);
        EXPECT_EQ(time->toUtc(), c.time);
    }
    EXPECT_EQ(FileTime{128431403100460000}.toString(), "2007-12-26 10:58:30.046");
    // One millisecond is 10,000 ticks, so the 9,999 extra ticks stay below it and are cut off
    // rather than rounded.
    EXPECT_EQ(FileTime{128431403100469999}.toUtc().millisecond, 46u) << "sub-millisecond ticks are dropped";
}

TEST(FileTime, RejectsDatesThatDoNotExist) {
    // Each date is impossible in its own way: 2010 has no 29 February, 1600 is before the tick
    // origin, and month 13, hour 24 and millisecond 1000 are out of range.
    for (UtcDateTime bad : {UtcDateTime{2010, 2, 29}, UtcDateTime{1600, 12, 31}, UtcDateTime{2010, 13, 1},
                            UtcDateTime{2010, 7, 24, 24}, UtcDateTime{2010, 7, 24, 0, 0, 0, 1000}})
        EXPECT_FALSE(FileTime::fromUtc(bad).ok()) << bad.year << "-" << bad.month << "-" << bad.day;
}
