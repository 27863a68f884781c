/*
 * Checks the writers and readers of four OLE streams. These are the 20-byte embedded-object
 * stream, the CompObj stream with its ANSI and Unicode parts, the presentation stream carrying a
 * metafile picture, and the native stream with its length prefix. Each test writes a value and
 * probes chosen 32-bit words at fixed offsets with u32At. It then reads the bytes back and feeds
 * damaged copies to the reader, expecting a fragment of its error message. bytesOf builds
 * hand-made streams word by word.
 */
#include "formats/ole/CompObjStream.h"
#include "formats/ole/OleNativeStream.h"
#include "formats/ole/OlePresentationStream.h"
#include "formats/ole/OleStream.h"

#include <gtest/gtest.h>

using namespace fg::formats;
using namespace fg::formats::ole;

namespace {

// Seeks to the offset and reads one 32-bit word; a failed seek is recorded as a test failure.
std::uint32_t u32At(const ByteVector& bytes, std::size_t offset) {
    ByteReader reader(bytes);
    EXPECT_TRUE(reader.seek(offset).ok());
    return reader.u32().value();
}

// Lays the words out one after another with ByteWriter::u32, four bytes each.
ByteVector bytesOf(std::initializer_list<std::uint32_t> words) {
    ByteWriter writer;
    for (std::uint32_t w : words) writer.u32(w);
    return writer.buffer();
}

// A named clipboard format and a 32-character user type; its offsets are traced in the case table
// of the next test.
CompObjStream presentationCompObj() {
    CompObjStream s;
    s.clsid = cfb::ClassId::parse("{64818D10-4F9B-11CF-86EA-00AA00B929E8}").value();
    s.userType = u"Презентация Microsoft PowerPoint";
    s.clipboardFormat = ClipboardFormat::named("MSPresentation");
    s.progId = "PowerPoint.Show.8";
    return s;
}

// No clipboard format, so the writer puts a zero word where the presentation stream has a name
// length.
CompObjStream soundCompObj() {
    CompObjStream s;
    s.clsid = cfb::ClassId::parse("{0003000D-0000-0000-C000-000000000046}").value();
    s.userType = u"Звукозапись";
    s.progId = "SoundRec";
    return s;
}

}  // namespace

TEST(OleStream, WritesTheTwentyBytesOfAnEmbeddedObject) {
    // A default stream is the version word followed by four zero words, 20 bytes.
    ByteVector bytes = OleStream{}.write();
    EXPECT_EQ(bytes, bytesOf({0x02000001, 0, 0, 0, 0}));
    auto read = OleStream::read(bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->flags, 0u);
}

TEST(OleStream, AcceptsOnlyEmbeddedObjectsWhoseMonikerFits) {
    struct Case {
        const char* label;
        ByteVector bytes;
        const char* error;  // nullptr: accepted
    };
    // The words are version, flags, two zero words, then a moniker length and its bytes. A length
    // of 8 fits the two trailing words, while 9 runs one byte past them. Flag 1 marks a linked
    // object, and cutting after 16 bytes leaves the length word unread.
    const Case cases[] = {
        {"reserved moniker that fits", bytesOf({0x02000001, 0, 0, 0, 8, 0xAAAA, 0xBBBB}), nullptr},
        {"linked object", bytesOf({0x02000001, 1, 0, 0, 0}), "linked object"},
        {"other version", bytesOf({0x02000002, 0, 0, 0, 0}), "version"},
        {"moniker past the end", bytesOf({0x02000001, 0, 0, 0, 9, 0xAAAA, 0xBBBB}), "runs past the stream"},
        {"cut short", bytesOf({0x02000001, 0, 0, 0}), "needs 4 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto read = OleStream::read(c.bytes);
        if (!c.error) {
            EXPECT_TRUE(read.ok()) << read.error().what;
            continue;
        }
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.error().what.find(c.error), std::string::npos) << read.error().what;
    }
}

TEST(CompObjStream, WritesBothFormsWithTheirFieldsInPlace) {
    struct Case {
        const char* label;
        CompObjStream stream;
        std::size_t size;
        std::size_t userTypeLength;  // at 28
        std::size_t clipboardAt;
        std::uint32_t clipboardWord;  // the length of a named format, or 0 for none
        std::size_t progIdAt;
        std::size_t unicodeAt;
    };
    // Presentation: 32 characters plus NUL give 33 at 28, with the string at 32 to 64. Then come
    // the clipboard name length 15 at 65, the program id length 18 at 84, the Unicode marker at
    // 106, and three zero words up to 122. Sound: 12 at 28, a zero clipboard word at 44, 9 at 48,
    // the marker at 61 and the end at 77.
    const Case cases[] = {
        {"presentation", presentationCompObj(), 122, 33, 65, 15, 84, 106},
        {"sound", soundCompObj(), 77, 12, 44, 0, 48, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto bytes = c.stream.write();
        ASSERT_TRUE(bytes.ok()) << bytes.error().what;
        ASSERT_EQ(bytes->size(), c.size);
        EXPECT_EQ(u32At(*bytes, 0), 0xFFFE0001u);
        EXPECT_EQ(u32At(*bytes, 4), 0x00000A03u);
        EXPECT_EQ(u32At(*bytes, 8), 0xFFFFFFFFu);
        EXPECT_EQ(u32At(*bytes, 28), c.userTypeLength);
        EXPECT_EQ(u32At(*bytes, c.clipboardAt), c.clipboardWord);
        // Length words count the terminating NUL, hence size() + 1.
        EXPECT_EQ(u32At(*bytes, c.progIdAt), c.stream.progId.size() + 1);
        EXPECT_EQ(u32At(*bytes, c.unicodeAt), 0x71B239F4u);
        // The three words after the marker are zero, so the Unicode strings are written empty and
        // read back empty.
        for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(u32At(*bytes, c.unicodeAt + 4 * i), 0u);

        auto read = CompObjStream::read(*bytes);
        ASSERT_TRUE(read.ok()) << read.error().describe();
        EXPECT_EQ(read->clsid, c.stream.clsid);
        EXPECT_EQ(read->userType, c.stream.userType);
        EXPECT_EQ(read->clipboardFormat, c.stream.clipboardFormat);
        EXPECT_EQ(read->progId, c.stream.progId);
        ASSERT_TRUE(read->unicode.has_value());
        EXPECT_TRUE(read->unicode->userType.empty());
    }
    // The user type is stored in Windows-1251: "П" is 0xCF.
    EXPECT_EQ(presentationCompObj().write()->at(32), std::byte{0xCF});
}

TEST(CompObjStream, ReadsStreamsWithoutUnicodePartAndRejectsBrokenStrings) {
    ByteVector full = soundCompObj().write().value();
    // 61 is where the sound stream's Unicode marker starts; a stream ending there is read with
    // unicode left empty.
    ByteVector ansiOnly(full.begin(), full.begin() + 61);
    auto read = CompObjStream::read(ansiOnly);
    ASSERT_TRUE(read.ok()) << read.error().what;
    EXPECT_FALSE(read->unicode.has_value());
    EXPECT_EQ(read->progId, "SoundRec");

    ByteVector noNul = full;
    noNul[28 + 4 + 11] = std::byte{'x'};  // the user type's NUL
    ByteVector hugeUnicode = full;
    // 65 is the first word after the 4-byte marker at 61, and byte 68 is its highest byte.
    hugeUnicode[65 + 3] = std::byte{0x80};  // Unicode user type of 0x80000000 characters
    // 40 cuts into the user type's string, which runs from 32 to 43.
    ByteVector cut(full.begin(), full.begin() + 40);
    for (const auto& [bytes, error] : {std::pair{noNul, "has no NUL"}, std::pair{hugeUnicode, "runs past the stream"},
                                       std::pair{cut, "needs"}}) {
        auto bad = CompObjStream::read(bytes);
        ASSERT_FALSE(bad.ok()) << error;
        EXPECT_NE(bad.error().what.find(error), std::string::npos) << bad.error().what;
    }
}

TEST(CompObjStream, RefusesAUserTypeThatWindows1251CannotHold) {
    CompObjStream s = soundCompObj();
    // A character outside Windows-1251, so write fails instead of storing it.
    s.userType = u"\u4E2D";
    EXPECT_FALSE(s.write().ok());
}

TEST(OlePresentationStream, HasTheStoredSizesAndFieldsOfBothPictures) {
    struct Case {
        const char* label;
        std::uint32_t aspect, advf, width, height;
        std::size_t pictureSize, streamSize;
    };
    // Each stream is the picture plus 66 bytes, 40 before it and 26 after: for example 3770 + 66 =
    // 3836.
    const Case cases[] = {
        {"listening test icon", DVASPECT_ICON, ADVF_NODATA, 2540, 1984, 3770, 3836},
        {"seasonal wishes icon", DVASPECT_ICON, ADVF_NODATA, 2540, 1984, 3762, 3828},
        {"loudspeaker", DVASPECT_CONTENT, ADVF_PRIMEFIRST, 846, 846, 3190, 3256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ByteVector picture(c.pictureSize, std::byte{0x5A});
        OlePresentationStream s;
        s.aspect = c.aspect;
        s.advf = c.advf;
        s.width = c.width;
        s.height = c.height;
        s.data = picture;
        ByteVector bytes = s.write();
        ASSERT_EQ(bytes.size(), c.streamSize);
        EXPECT_EQ(s.wireSize(), c.streamSize);
        EXPECT_EQ(u32At(bytes, 0), 0xFFFFFFFFu);
        EXPECT_EQ(u32At(bytes, 4), CF_METAFILEPICT);
        // The target device is empty, so its size word counts only itself: 4.
        EXPECT_EQ(u32At(bytes, 8), 4u);
        EXPECT_EQ(u32At(bytes, 16), 0xFFFFFFFFu) << "lindex -1";
        EXPECT_EQ(u32At(bytes, 36), c.pictureSize);
        // After the picture come 26 trailing bytes, with the marked word 18 bytes past the picture
        // and a zero word 22 bytes past it.
        EXPECT_EQ(u32At(bytes, 40 + c.pictureSize + 18), 0x494E414Eu) << "NANI";
        EXPECT_EQ(u32At(bytes, 62 + c.pictureSize), 0u);

        auto read = OlePresentationStream::read(bytes);
        ASSERT_TRUE(read.ok()) << read.error().describe();
        EXPECT_EQ(read->clipboardFormat, ClipboardFormat::standardFormat(CF_METAFILEPICT));
        EXPECT_TRUE(read->targetDevice.empty());
        EXPECT_EQ(read->aspect, c.aspect);
        EXPECT_EQ(read->lindex, -1);
        EXPECT_EQ(read->advf, c.advf);
        EXPECT_EQ(read->width, c.width);
        EXPECT_EQ(read->height, c.height);
        EXPECT_EQ(read->data.data(), bytes.data() + 40) << "the picture is a view";
        EXPECT_EQ(read->data.size(), c.pictureSize);
    }
}

TEST(OlePresentationStream, ToleratesAMissingTableOfContentsAndRejectsOverruns) {
    ByteVector picture(10, std::byte{1});
    OlePresentationStream s;
    s.data = picture;
    ByteVector full = s.write();
    // 50 = 40 + the 10-byte picture, dropping the 26 trailing bytes; the reader still accepts it.
    ByteVector withoutToc(full.begin(), full.begin() + 50);
    EXPECT_TRUE(OlePresentationStream::read(withoutToc).ok());

    ByteVector pictureTooLong = full;
    // The low byte of the picture size at 36 now announces 255 bytes where only 10 are present.
    pictureTooLong[36] = std::byte{0xFF};
    ByteVector deviceTooSmall = full;
    // A target device size of 3, below the 4 bytes its own size word takes.
    deviceTooSmall[8] = std::byte{3};
    ByteVector deviceTooLarge = full;
    // The highest byte of that size word gives 0x10000004 bytes, more than the stream holds.
    deviceTooLarge[11] = std::byte{0x10};
    for (const auto& [bytes, error] : {std::pair{pictureTooLong, "runs past the stream"},
                                       std::pair{deviceTooSmall, "less than 4"}, std::pair{deviceTooLarge, "needs"}}) {
        auto read = OlePresentationStream::read(bytes);
        ASSERT_FALSE(read.ok()) << error;
        EXPECT_NE(read.error().what.find(error), std::string::npos) << read.error().what;
    }
}

TEST(OleNativeStream, LengthMustMatchTheStream) {
    ByteVector wave(35'454, std::byte{0x80});
    // A 4-byte length word, then the data: 35,454 + 4 = 35,458.
    ByteVector bytes = OleNativeStream{wave}.write();
    ASSERT_EQ(bytes.size(), 35'458u);
    auto read = OleNativeStream::read(bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->nativeData.size(), wave.size());
    EXPECT_EQ(read->nativeData.data(), bytes.data() + 4);

    ByteVector longer = bytes;
    longer.push_back(std::byte{0});
    ByteVector shorter(bytes.begin(), bytes.end() - 1);
    // The length must equal the rest of the stream exactly: one extra byte fails as well as one
    // missing, and 3 bytes cannot hold the length word.
    EXPECT_FALSE(OleNativeStream::read(longer).ok());
    EXPECT_FALSE(OleNativeStream::read(shorter).ok());
    EXPECT_FALSE(OleNativeStream::read(ByteVector(3)).ok());
}
