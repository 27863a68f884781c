// The screens' stored objects as the build makes them, read back with our
// own readers: headers, compound-file layouts, streams, classes and times.

#include "formats/cfb/CompoundFile.h"
#include "formats/ole/EmbeddedObject.h"
#include "formats/ole/InsertableObjectState.h"
#include "formats/ole/ObjectDataHeader.h"
#include "formats/ole/OleNativeStream.h"
#include "formats/wave/WaveReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

using namespace fg::formats;

namespace {

// A file that cannot be opened gives an empty vector, which then fails the checks that follow.
ByteVector readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ByteVector bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

// Joins FG_ASSETS_DIR and the relative name; the variable must be set when these tests run.
std::string asset(const char* name) { return std::string(std::getenv("FG_ASSETS_DIR")) + "/" + name; }

struct Presentation {
    const char* file;
    const char* saved;
    const char* written;
    // Both times are compared as their string form; the last field is the expected size of the
    // cached picture as written.
    std::size_t presentationStream;
};

TEST(StoredObjects, PresentationObjectsCarryTheirHeaderStreamsAndCachedIcon) {
    const Presentation cases[] = {
        {"greeting/listening-test.obj", "2007-12-26 10:58:30.046", "2010-07-24 13:46:16.546", 3836},
        {"greeting/seasonal-wishes.obj", "2010-07-24 13:45:34.546", "2010-07-24 13:46:16.671", 3828},
    };
    for (const Presentation& row : cases) {
        SCOPED_TRACE(row.file);
        const ByteVector stored = readFile(asset(row.file));
        ByteReader reader(stored);
        auto data = ole::readContainerObjectData(reader);
        ASSERT_TRUE(data.ok()) << data.error().describe();
        // The whole file must be one container, with nothing after the object data.
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(data->header.objectSaved.toString(), row.saved);
        EXPECT_EQ(data->header.objectWritten.toString(), row.written);
        // A compound file is built of 512-byte sectors, so a valid one has a size that is a
        // multiple of 512.
        EXPECT_EQ(data->compoundFile.size() % 512, 0u);

        auto object = ole::restoreEmbeddedObject(data->compoundFile);
        ASSERT_TRUE(object.ok()) << object.error().describe();
        EXPECT_EQ(object->classId().toString(), "{64818D10-4F9B-11CF-86EA-00AA00B929E8}");
        // The root storage's modified time has to match the time the header gives as written.
        EXPECT_EQ(object->storage().root().modifiedTime.toString(), row.written);
        std::vector<std::u16string> names;
        for (const auto* entry : object->streams()) names.push_back(entry->name);
        // Order matters: this is the order in which streams() yields them.
        const std::vector<std::u16string> expected = {u"\x01Ole", u"\x01" u"CompObj", u"Pictures", u"\x02OlePres000",
                                                      u"Current User", u"\x05SummaryInformation", u"PowerPoint Document",
                                                      u"\x05" u"DocumentSummaryInformation"};
        EXPECT_EQ(names, expected);
        ASSERT_TRUE(object->compObj().has_value());
        EXPECT_EQ(object->compObj()->progId, "PowerPoint.Show.8");
        EXPECT_EQ(object->compObj()->userType, u"Презентация Microsoft PowerPoint");
        ASSERT_TRUE(object->cachedPicture().has_value());
        // The cached picture is an icon with an extent of 2540 by 1984.
        EXPECT_EQ(object->cachedPicture()->aspect, ole::DVASPECT_ICON);
        EXPECT_EQ(object->cachedPicture()->width, 2540u);
        EXPECT_EQ(object->cachedPicture()->height, 1984u);
        EXPECT_EQ(object->cachedPicture()->wireSize(), row.presentationStream);
        EXPECT_EQ(object->storage().directorySectorCount(), 3u);
    }
}

TEST(StoredObjects, SoundObjectIsTheStoredDocumentWithTheRecording) {
    const ByteVector stored = readFile(asset("wrong_code/sound.obj"));
    ASSERT_EQ(stored.size(), 41992u);
    ByteReader reader(stored);
    auto state = ole::readInsertableObjectState(reader);
    ASSERT_TRUE(state.ok()) << state.error().describe();
    // The document is 8 bytes shorter than the 41992 stored bytes.
    ASSERT_EQ(state->document.size(), 41984u);

    auto object = ole::restoreEmbeddedObject(state->document);
    ASSERT_TRUE(object.ok()) << object.error().describe();
    EXPECT_EQ(object->classId().toString(), "{00020C01-0000-0000-C000-000000000046}");
    EXPECT_EQ(object->storage().root().modifiedTime.toString(), "2010-07-24 13:46:16.718");
    const auto& entries = object->storage().entries();
    ASSERT_EQ(entries.size(), 8u);
    // Entry 5 is unallocated but still carries a name.
    EXPECT_EQ(entries[5].objectType, cfb::ObjectType::Unallocated);
    EXPECT_EQ(entries[5].name, u"\x01Ole");
    EXPECT_EQ(object->compObj()->clsid.toString(), "{0003000D-0000-0000-C000-000000000046}");
    EXPECT_EQ(object->compObj()->userType, u"Звукозапись");
    EXPECT_EQ(object->compObj()->progId, "SoundRec");
    EXPECT_EQ(object->cachedPicture()->wireSize(), 3256u);
    EXPECT_EQ(object->cachedPicture()->aspect, ole::DVASPECT_CONTENT);

    const auto* native = object->storage().find(u"\x01Ole10Native");
    ASSERT_NE(native, nullptr);
    auto nativeBytes = object->storage().readStream(*native);
    ASSERT_TRUE(nativeBytes.ok());
    // 35458 bytes is the 35454-byte recording plus 4 more bytes of the native stream.
    EXPECT_EQ(nativeBytes->size(), 35458u);
    auto nativeStream = ole::OleNativeStream::read(*nativeBytes);
    ASSERT_TRUE(nativeStream.ok());
    const ByteVector recording = readFile(std::string(std::getenv("FG_SOURCE_DIR")) +
                                          "/assets/wrong_code_sound/recording.wav");
    // The native data must equal the committed recording byte for byte.
    EXPECT_TRUE(std::equal(nativeStream->nativeData.begin(), nativeStream->nativeData.end(), recording.begin(),
                           recording.end()));
    EXPECT_TRUE(readWave(nativeStream->nativeData).ok());
}

}  // namespace
