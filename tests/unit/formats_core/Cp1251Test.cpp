/*
 * Checks the CP1251 and UTF-8 conversions: decoding keeps every byte, spaces included; all 256
 * byte values survive decoding and re-encoding; encoding reports where the first character outside
 * the code page sits; and UTF-8 round-trips through UTF-16 while incomplete sequences fail.
 */
#include "formats/core/Cp1251.h"

#include <gtest/gtest.h>

using namespace fg::formats;

TEST(Cp1251, DecodesRussianAndKeepsEverySpace) {
    const std::string stored = "  \xCF\xF0\xE8\xE2\xE5\xF2  \xB8\xA8 \"x\" ";
    EXPECT_EQ(decodeCp1251(asBytes(stored)), u"  Привет  ёЁ \"x\" ");
}

TEST(Cp1251, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    std::u16string text = decodeCp1251(asBytes(all));
    // Each byte must become exactly one UTF-16 unit, or encoding could not give the same 256 bytes
    // back.
    ASSERT_EQ(text.size(), 256u);
    auto back = encodeCp1251(text);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, all);
}

TEST(Cp1251, EncodingRejectsCharactersOutsideTheCodePage) {
    auto result = encodeCp1251(u"ab\u4E2D");
    ASSERT_FALSE(result.ok());
    // The offset counts UTF-16 units, so 2 is the third character, the first one the code page
    // lacks.
    EXPECT_EQ(result.error().offset, 2u);
}

TEST(Utf8, RoundTripsThroughUtf16) {
    const std::string text = "“Quendrel” the Brisk! Зимоцвет \xF0\x9F\x8E\x84";
    auto wide = utf8ToUtf16(text);
    ASSERT_TRUE(wide.ok());
    EXPECT_EQ(utf16ToUtf8(*wide), text);
    // A lone lead byte, and a lead byte followed by a plain ASCII byte, are both incomplete UTF-8
    // sequences.
    EXPECT_FALSE(utf8ToUtf16("\xC3").ok());
    EXPECT_FALSE(utf8ToUtf16("\xC3\x41").ok());
}
