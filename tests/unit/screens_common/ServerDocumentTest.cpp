#include "screens/common/ServerDocument.h"

#include "formats/cfb/CompoundFileWriter.h"
#include "formats/ole/CompObjStream.h"
#include "formats/ole/OleNativeStream.h"
#include "formats/ole/OleStream.h"
#include "formats/wave/WaveWriter.h"

#include <gtest/gtest.h>

#include <optional>

namespace fg::screens {
namespace {

using namespace formats;
using namespace formats::ole;

ByteVector wave() {
    const ByteVector samples(5000, std::byte{0x80});
    return writeWave(WaveFormat::pcm(1, 8000, 8), samples).value();
}

// A compound document with a class record for progId and, when given, a
// native stream of these bytes; the native stream is large enough to lie
// in regular sectors, apart from the mini stream.
ByteVector documentWith(const std::string& progId, std::optional<ByteVector> native) {
    CompObjStream compObj;
    compObj.clsid = cfb::ClassId::parse("{0003000D-0000-0000-C000-000000000046}").value();
    compObj.progId = progId;
    // The writer views the streams' bytes: they live until it has written.
    const ByteVector ole = OleStream{}.write();
    const ByteVector classRecord = compObj.write().value();
    cfb::CompoundFileContents contents;
    contents.entries = {cfb::StreamItem{std::u16string(OleStream::kStreamName), ole},
                        cfb::StreamItem{std::u16string(CompObjStream::kStreamName), classRecord}};
    if (native) contents.entries.push_back(cfb::StreamItem{std::u16string(OleNativeStream::kStreamName), *native});
    return cfb::writeCompoundFile(contents).value();
}

TEST(ServerDocument, ACompoundDocumentGoesAsStoredAndARecordingAsItsWave) {
    const ByteVector recording = wave();
    const ByteVector presentation = documentWith("PowerPoint.Show.8", std::nullopt);
    const ByteVector sound = documentWith("SoundRec", OleNativeStream{recording}.write());
    struct Case {
        const char* label;
        const ByteVector& document;
        const char* objectClass;
        const ByteVector& handed;
    };
    const Case cases[] = {
        {"presentation", presentation, "PowerPoint.Show.8", presentation},
        {"recording", sound, "SoundRec", recording},
    };
    for (const Case& row : cases) {
        auto object = restoreEmbeddedObject(row.document);
        ASSERT_TRUE(object.ok()) << row.label << ": " << object.error().describe();
        auto document = ServerDocument::of(*object);
        ASSERT_TRUE(document.ok()) << row.label << ": " << document.error().describe();
        EXPECT_EQ(objectClassOf(*object), row.objectClass) << row.label;
        EXPECT_EQ(ByteVector(document->bytes().begin(), document->bytes().end()), row.handed) << row.label;
        if (&row.handed == &row.document) {
            EXPECT_EQ(document->bytes().data(), row.document.data()) << "not copied";
        }
        // The document owns what it hands on: a moved document still views it.
        ServerDocument moved = std::move(document).value();
        EXPECT_EQ(ByteVector(moved.bytes().begin(), moved.bytes().end()), row.handed) << row.label;
    }
}

TEST(ServerDocument, NativeDataThatIsNoRecordingIsRefused) {
    ByteVector notWave(100, std::byte{'x'});
    ByteVector cutLength = OleNativeStream{wave()}.write();
    cutLength.resize(cutLength.size() - 1);  // its length field now claims one byte too many
    struct Case {
        const char* label;
        ByteVector native;
    };
    const Case cases[] = {
        {"not a WAVE file", OleNativeStream{notWave}.write()},
        {"length beyond the stream", cutLength},
        {"no length", ByteVector(2)},
    };
    for (const Case& row : cases) {
        const ByteVector stored = documentWith("SoundRec", row.native);
        auto object = restoreEmbeddedObject(stored);
        ASSERT_TRUE(object.ok()) << row.label << ": " << object.error().describe();
        EXPECT_FALSE(ServerDocument::of(*object).ok()) << row.label;
    }
}

}  // namespace
}  // namespace fg::screens
