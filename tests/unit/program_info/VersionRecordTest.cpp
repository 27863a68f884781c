/*
 * Tests the program's version record in several ways. It reads what fg::app::versionRecord stores
 * back through readVersionInfo and also walks it byte by byte. It checks how the reader treats
 * damaged records, how writeVersionInfo round trips and where it refuses, and the text versionText
 * makes from a record.
 */
#include "app/ProgramInfo.h"
#include "formats/core/ByteReader.h"

#include <gtest/gtest.h>

using namespace fg::formats;

namespace {

TEST(VersionRecord, HoldsTheProgramsStringsAndTranslation) {
    const ByteVector stored = fg::app::versionRecord();
    auto info = readVersionInfo(stored);
    ASSERT_TRUE(info.ok()) << info.error().describe();

    // 0x00010000 holds major 1 in the high word and minor 0 in the low one, matching the strings'
    // 1.00.
    EXPECT_EQ(info->fixed.fileVersionMS, 0x00010000u);
    EXPECT_EQ(info->fixed.fileVersionLS, 0u);
    EXPECT_EQ(info->fixed.productVersionMS, 0x00010000u);
    EXPECT_EQ(info->fixed.fileFlags, 0u);
    EXPECT_EQ(info->fixed.fileOS, VS_FIXEDFILEINFO::VOS__WINDOWS32);
    EXPECT_EQ(info->fixed.fileType, VS_FIXEDFILEINFO::VFT_APP);
    // Or-ing the two date words checks that both are zero in one go.
    EXPECT_EQ(info->fixed.fileDateMS | info->fixed.fileDateLS, 0u);

    // The key 040904B0 and the translation 0x04B00409 hold the same language and code page, with
    // the translation's two halves swapped.
    EXPECT_EQ(info->stringTable, u"040904B0");
    const std::vector<std::pair<std::u16string, std::u16string>> expected = {
        {u"CompanyName", u"\"Quendrel\" the Brisk!"}, {u"ProductName", u"\u201CQuendrel\u201D the Brisk!"},
        {u"FileVersion", u"1.00"},                   {u"ProductVersion", u"1.00"},
        {u"InternalName", u"Frostgleam"},            {u"OriginalFilename", u"Frostgleam.exe"},
    };
    // Compared as a vector, so the order of the strings counts too.
    EXPECT_EQ(info->strings, expected);
    EXPECT_EQ(info->translations, std::vector<std::uint32_t>{0x04B00409u});
}

TEST(VersionRecord, NodesAreLaidOutAsTheFormatRequires) {
    const ByteVector stored = fg::app::versionRecord();
    ByteReader in(stored);
    EXPECT_EQ(*in.u16(), stored.size());            // wLength of the root: the whole record
    EXPECT_EQ(*in.u16(), VS_FIXEDFILEINFO::kSize);  // wValueLength
    EXPECT_EQ(*in.u16(), 0);                        // binary
    std::u16string key;
    // The key is read as 16-bit units up to the terminating zero.
    for (char16_t c; (c = static_cast<char16_t>(*in.u16())) != 0;) key.push_back(c);
    EXPECT_EQ(key, u"VS_VERSION_INFO");
    ASSERT_TRUE(in.seek(40).ok());                  // 6 + 32 bytes of key, aligned to 32 bits
    EXPECT_EQ(*in.u32(), VS_FIXEDFILEINFO::kSignature);
    EXPECT_EQ(stored.size() % 4, 0u);
}

TEST(VersionRecord, ReaderRejectsDamagedRecords) {
    ByteVector stored = fg::app::versionRecord();
    // 92 bytes are the 40 bytes before the fixed information plus its 52 bytes; every shorter
    // prefix must be refused.
    for (std::size_t length = 0; length < 92; ++length)
        EXPECT_FALSE(readVersionInfo(Bytes(stored).first(length)).ok()) << length;
    ByteVector badSignature = stored;
    // Byte 40 is the first byte of the fixed information's signature.
    badSignature[40] = std::byte{0};
    EXPECT_FALSE(readVersionInfo(badSignature).ok());
    ByteVector longer = stored;
    // The root's wLength becomes 65535, no longer the record's own size.
    longer[0] = std::byte{0xFF};
    longer[1] = std::byte{0xFF};
    EXPECT_FALSE(readVersionInfo(longer).ok());
}

TEST(VersionRecord, RoundTripsThroughWriterAndReader) {
    VersionInfo info;
    info.fixed.fileVersionMS = 0x00020003;
    info.stringTable = u"041904E3";
    // An empty value, non-Latin text and two translations must all come back unchanged.
    info.strings = {{u"Comments", u""}, {u"FileDescription", u"Зимоцвет"}};
    info.translations = {0x04E30419u, 0x04B00409u};
    auto back = readVersionInfo(writeVersionInfo(info).value());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, info);
}

TEST(VersionRecord, TheWriterRefusesStringsLongerThanARecordHolds) {
    VersionInfo info;
    info.stringTable = u"040904B0";
    // 30000 UTF-16 units are 60000 bytes and fit. 3000 more add 6000 bytes, past the 65535 a
    // 16-bit length can hold.
    info.strings = {{u"Comments", std::u16string(30000, u'x')}};
    ASSERT_TRUE(writeVersionInfo(info).ok());
    info.strings.push_back({u"FileDescription", std::u16string(3000, u'y')});
    EXPECT_FALSE(writeVersionInfo(info).ok());
}

TEST(VersionText, NamesTheProgramThenListsTheRecordsStrings) {
    auto text = fg::app::versionText(fg::app::versionRecord());
    ASSERT_TRUE(text.ok()) << text.error().describe();
    // The first line names the program and its version, followed by one "key: value" line per
    // string in stored order.
    EXPECT_EQ(*text,
              "Frostgleam 1.00\n"
              "CompanyName: \"Quendrel\" the Brisk!\n"
              "ProductName: \u201CQuendrel\u201D the Brisk!\n"
              "FileVersion: 1.00\n"
              "ProductVersion: 1.00\n"
              "InternalName: Frostgleam\n"
              "OriginalFilename: Frostgleam.exe\n");
}

TEST(VersionText, FailsOnARecordWithoutNameOrVersion) {
    VersionInfo info;
    info.stringTable = u"040904B0";
    // A record holding only InternalName has no version to show and is refused.
    info.strings = {{u"InternalName", u"Frostgleam"}};
    EXPECT_FALSE(fg::app::versionText(writeVersionInfo(info).value()).ok());
    ByteVector damaged = fg::app::versionRecord();
    damaged[40] = std::byte{0};  // the fixed information's signature
    EXPECT_FALSE(fg::app::versionText(damaged).ok());
}

}  // namespace
