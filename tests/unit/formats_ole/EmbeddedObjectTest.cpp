/*
 * Tests restoring an embedded OLE object from its stored state. A sound object's compound document
 * is built from its OLE, native, CompObj and presentation streams, wrapped in the
 * insertable-object state, read back and restored. The restored object must expose its class,
 * CompObj data, streams and cached picture. A linked object or a broken CompObj or presentation
 * stream must fail, while a missing OLE stream or picture simply stays absent.
 */
#include "formats/cfb/CompoundFileWriter.h"
#include "formats/ole/EmbeddedObject.h"
#include "formats/ole/InsertableObjectState.h"
#include "formats/ole/OleNativeStream.h"

#include <gtest/gtest.h>

using namespace fg::formats;
using namespace fg::formats::ole;

namespace {

// The sound object's document, built from its parts as the asset tools will.
struct SoundDocument {
    // Default member initialisers run before the constructor body, so wave and picture are ready
    // when native and presentation are built from them.
    ByteVector ole = OleStream{}.write();
    ByteVector wave = ByteVector(35'454, std::byte{0x80});
    ByteVector native;
    ByteVector compObj;
    ByteVector picture = ByteVector(3'190, std::byte{0x33});
    ByteVector presentation;
    cfb::CompoundFileContents contents;

    SoundDocument() {
        native = OleNativeStream{wave}.write();
        CompObjStream c;
        c.clsid = cfb::ClassId::parse("{0003000D-0000-0000-C000-000000000046}").value();
        c.userType = u"Звукозапись";
        c.progId = "SoundRec";
        compObj = c.write().value();
        OlePresentationStream p;
        p.aspect = DVASPECT_CONTENT;
        p.advf = ADVF_PRIMEFIRST;
        p.width = p.height = 846;
        p.data = picture;
        presentation = p.write();
        contents.rootClsid = cfb::ClassId::parse("{00020C01-0000-0000-C000-000000000046}").value();
        contents.rootModifiedTime = cfb::FileTime::fromUtc({2010, 7, 24, 13, 46, 16, 718}).value();
        // The order matters to the second test, which replaces entries by index: 0 is the OLE
        // stream, 2 is CompObj and 3 is the presentation.
        contents.entries = {cfb::StreamItem{std::u16string(OleStream::kStreamName), ole},
                        cfb::StreamItem{std::u16string(OleNativeStream::kStreamName), native},
                        cfb::StreamItem{std::u16string(CompObjStream::kStreamName), compObj},
                        cfb::StreamItem{std::u16string(OlePresentationStream::kStreamName), presentation},
                        cfb::FreeItem{u"\u0001Ole"}, cfb::FreeItem{}, cfb::FreeItem{}};
    }
};

}  // namespace

TEST(EmbeddedObject, RestoresTheSoundObjectFromItsStoredState) {
    SoundDocument doc;
    ByteVector document = cfb::writeCompoundFile(doc.contents).value();
    ByteWriter state;
    ASSERT_TRUE(writeInsertableObjectState(state, InsertableObjectState{document}).ok());
    ByteVector stored = state.buffer();
    ASSERT_EQ(stored.size(), 41'992u);

    ByteReader reader(stored);
    auto read = readInsertableObjectState(reader);
    ASSERT_TRUE(read.ok());
    auto object = restoreEmbeddedObject(read->document);
    ASSERT_TRUE(object.ok()) << object.error().describe();
    EXPECT_EQ(object->classId().toString(), "{00020C01-0000-0000-C000-000000000046}");
    // The restored object refers to the caller's bytes rather than copying them: its document
    // starts 8 bytes into the stored state.
    EXPECT_EQ(object->document().data(), stored.data() + 8);
    ASSERT_TRUE(object->ole().has_value());
    ASSERT_TRUE(object->compObj().has_value());
    EXPECT_EQ(object->compObj()->progId, "SoundRec");
    EXPECT_EQ(object->compObj()->clsid.toString(), "{0003000D-0000-0000-C000-000000000046}");
    // Four streams: the named free items are not counted.
    EXPECT_EQ(object->streams().size(), 4u);

    // Moving the object keeps its picture valid: the view points into bytes it owns.
    EmbeddedObject moved = std::move(object).value();
    ASSERT_TRUE(moved.cachedPicture().has_value());
    EXPECT_EQ(moved.cachedPicture()->aspect, DVASPECT_CONTENT);
    EXPECT_EQ(moved.cachedPicture()->width, 846u);
    EXPECT_EQ(ByteVector(moved.cachedPicture()->data.begin(), moved.cachedPicture()->data.end()), doc.picture);

    // The native data is the server's: the host reads it only when asked.
    auto native = moved.storage().readStream(*moved.storage().find(OleNativeStream::kStreamName));
    ASSERT_TRUE(native.ok());
    EXPECT_EQ(OleNativeStream::read(*native)->nativeData.size(), doc.wave.size());
}

TEST(EmbeddedObject, StreamsThatAreMissingStayAbsentAndBrokenOnesFail) {
    struct Case {
        const char* label;
        std::size_t replace;  // index into the contents's entries
        ByteVector bytes;
        const char* error;  // nullptr: restores
    };
    ByteVector linked = OleStream{}.write();
    // Setting byte 4 of the OLE stream must make restoring report a linked object.
    linked[4] = std::byte{1};
    // Ten bytes of CompObj and three of presentation are too short to read; the check only looks
    // for the word in the message.
    const Case cases[] = {
        {"linked \\1Ole", 0, linked, "linked object"},
        {"broken \\1CompObj", 2, ByteVector(10), "needs"},
        {"broken \\2OlePres000", 3, ByteVector(3), "needs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SoundDocument doc;
        std::get<cfb::StreamItem>(doc.contents.entries[c.replace]).data = c.bytes;
        ByteVector document = cfb::writeCompoundFile(doc.contents).value();
        auto object = restoreEmbeddedObject(document);
        ASSERT_FALSE(object.ok());
        EXPECT_NE(object.error().what.find(c.error), std::string::npos) << object.error().what;
    }

    SoundDocument doc;
    // Erasing index 3 first keeps index 0 on the OLE stream; erasing 0 first would move the
    // presentation to index 2.
    doc.contents.entries.erase(doc.contents.entries.begin() + 3);  // no cached picture
    doc.contents.entries.erase(doc.contents.entries.begin());      // no \1Ole
    ByteVector document = cfb::writeCompoundFile(doc.contents).value();
    auto object = restoreEmbeddedObject(document);
    ASSERT_TRUE(object.ok()) << object.error().what;
    EXPECT_FALSE(object->ole().has_value());
    EXPECT_FALSE(object->cachedPicture().has_value());
    EXPECT_TRUE(object->compObj().has_value());
}
