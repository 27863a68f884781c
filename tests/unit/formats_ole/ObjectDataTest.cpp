/*
 * Round-trips two OLE records through their writers and readers. The container object data is a
 * 24-byte header holding two file times, followed by a compound file. The insertable object state
 * is an 8-byte tagged header, followed by a document. Each test writes a record, appends a
 * trailing marker, and checks that measuring leaves the reader where it was. It also checks that
 * reading consumes exactly the announced length, returns the payload as a view into the input, and
 * leaves the marker next. Damaged copies must fail with a message that names what is wrong.
 */
#include "formats/ole/ObjectDataHeader.h"
#include "formats/ole/InsertableObjectState.h"

#include <gtest/gtest.h>

using namespace fg::formats;
using namespace fg::formats::ole;

namespace {

// Five opaque bytes serve as the embedded document; its length of 5 shows up in the expected error
// texts below, as "5 bytes, 4 follow".
const ByteVector kDocument = {std::byte{0xD0}, std::byte{0xCF}, std::byte{0x11}, std::byte{0xE0}, std::byte{7}};

}  // namespace

TEST(ContainerObjectData, TakesExactlyTheAnnouncedLengthAndLeavesTheReaderAfterIt) {
    ContainerObjectData data{{cfb::FileTime{128431403100460000}, cfb::FileTime{129244527765460000}}, kDocument};
    ByteWriter writer;
    ASSERT_TRUE(writeContainerObjectData(writer, data).ok());
    writer.u32(0xC0FFEE);  // what the screen description has next
    ByteVector bytes = writer.buffer();
    // 24 header bytes, 5 document bytes and the 4-byte marker make 33 in all.
    ASSERT_EQ(bytes.size(), 24 + kDocument.size() + 4);

    ByteReader reader(bytes);
    // Measuring reports 24 + 5 = 29, the record alone without the marker.
    EXPECT_EQ(measureContainerObjectData(reader).value(), 24 + kDocument.size());
    EXPECT_EQ(reader.offset(), 0u) << "measuring does not move the reader";
    auto read = readContainerObjectData(reader);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    EXPECT_EQ(read->header.objectSaved, data.header.objectSaved);
    EXPECT_EQ(read->header.objectWritten, data.header.objectWritten);
    EXPECT_EQ(read->compoundFile.data(), bytes.data() + 24) << "a view, not a copy";
    EXPECT_EQ(read->compoundFile.size(), kDocument.size());
    EXPECT_EQ(read->wireSize(), 24 + kDocument.size());
    // The reader now stands at 29, so the next word it reads is the marker.
    EXPECT_EQ(*reader.u32(), 0xC0FFEEu);
}

TEST(ContainerObjectData, RejectsAWrongHeaderOrACutDocument) {
    ContainerObjectData data{{}, kDocument};
    ByteWriter writer;
    ASSERT_TRUE(writeContainerObjectData(writer, data).ok());
    ByteVector good = writer.buffer();
    ByteVector wrongLength = good;
    // The first header byte carries the header length; 25 instead of the written value must be
    // rejected and the error must name it.
    wrongLength[0] = std::byte{25};
    ByteVector cut(good.begin(), good.end() - 1);
    // 20 bytes stop inside the 24-byte header, so reading fails before it reaches the document.
    ByteVector headerOnly(good.begin(), good.begin() + 20);
    struct Case {
        const char* label;
        // A reference: the vectors above outlive the loop that uses them.
        const ByteVector& bytes;
        const char* error;
    };
    for (const Case& c : {Case{"header length 25", wrongLength, "header length 25"},
                          Case{"document cut short", cut, "compound file of 5 bytes, 4 follow"},
                          Case{"header cut short", headerOnly, "needs"}}) {
        SCOPED_TRACE(c.label);
        ByteReader reader(c.bytes);
        // Measuring and reading must fail on the same inputs.
        EXPECT_FALSE(measureContainerObjectData(reader).ok());
        auto read = readContainerObjectData(reader);
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.error().what.find(c.error), std::string::npos) << read.error().what;
    }
}

TEST(InsertableObjectState, TakesExactlyTheAnnouncedLengthAndLeavesTheReaderAfterIt) {
    ByteWriter writer;
    ASSERT_TRUE(writeInsertableObjectState(writer, InsertableObjectState{kDocument}).ok());
    writer.u16(0xBEEF);
    ByteVector bytes = writer.buffer();
    EXPECT_EQ(bytes[0], std::byte{0x4C});
    EXPECT_EQ(bytes[2], std::byte{0x08}) << "tag 0x0008424C, little-endian";
    ByteReader reader(bytes);
    // 8 header bytes, then the 5 document bytes: 13.
    EXPECT_EQ(measureInsertableObjectState(reader).value(), 8 + kDocument.size());
    auto read = readInsertableObjectState(reader);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    EXPECT_EQ(read->document.data(), bytes.data() + 8);
    EXPECT_EQ(read->document.size(), kDocument.size());
    EXPECT_EQ(*reader.u16(), 0xBEEFu);
}

TEST(InsertableObjectState, RejectsAnotherTagOrACutDocument) {
    ByteWriter writer;
    ASSERT_TRUE(writeInsertableObjectState(writer, InsertableObjectState{kDocument}).ok());
    ByteVector good = writer.buffer();
    ByteVector otherTag = good;
    // 0x4D in the lowest byte gives a tag the reader does not accept.
    otherTag[0] = std::byte{0x4D};
    ByteVector cut(good.begin(), good.end() - 1);
    for (const auto& [bytes, error] : {std::pair{otherTag, "state tag"}, std::pair{cut, "5 bytes, 4 follow"}}) {
        ByteReader reader(bytes);
        auto read = readInsertableObjectState(reader);
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.error().what.find(error), std::string::npos) << read.error().what;
    }
}
