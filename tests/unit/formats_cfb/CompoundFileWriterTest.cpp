/*
 * Writes compound files from in-memory contents and reopens them with the reader to check stream
 * bytes, directory layout, FAT sizing and red-black sibling trees. Exact file sizes and sector
 * counts pin the shapes of the presentation and sound samples. A truncation sweep checks the
 * reader against the written sound file. The writer must refuse contents the format cannot hold
 * and must still plan the largest file whose FAT fits the header's DIFAT.
 */
#include "formats/cfb/CompoundFile.h"
#include "formats/cfb/SiblingTree.h"
#include "tests/unit/formats_cfb/SampleDocuments.h"

#include <gtest/gtest.h>

using namespace fg::formats;
using namespace fg::formats::cfb;
using namespace fg::formats::cfb::samples;

namespace {

// Checks every stream of the contents against what the reader gives back.
void expectStreamsReadBack(const CompoundFile& file, const CompoundFileContents& contents) {
    // Directory entry 0 is the root, so item i of the contents is entry i + 1.
    for (std::size_t i = 0; i < contents.entries.size(); ++i) {
        const DirectoryEntry& entry = file.entries()[i + 1];
        if (const auto* free = std::get_if<FreeItem>(&contents.entries[i])) {
            EXPECT_EQ(entry.objectType, ObjectType::Unallocated);
            // A free item keeps its leftover name in an unallocated entry.
            EXPECT_EQ(entry.name, free->leftoverName);
            continue;
        }
        const auto& stream = std::get<StreamItem>(contents.entries[i]);
        SCOPED_TRACE(displayName(stream.name));
        // find must return that exact entry, not just one with an equal name.
        ASSERT_EQ(file.find(stream.name), &entry);
        auto read = file.readStream(entry);
        ASSERT_TRUE(read.ok()) << read.error().describe();
        EXPECT_TRUE(std::equal(read->begin(), read->end(), stream.data.begin(), stream.data.end()));
    }
}

std::size_t freeSectors(const CompoundFile& file) {
    std::size_t count = 0;
    // value() is taken on the FAT entry of every index below sectorCount.
    for (std::uint32_t i = 0; i < file.sectorCount(); ++i) count += file.fatEntry(i).value() == FREESECT;
    return count;
}

// True when a regular-sector stream sits in ascending sectors, each linking to the next. For 1025
// bytes it checks start to start+1 and start+1 to start+2, then needs ENDOFCHAIN at start+2.
// Callers pass only streams of 4096 bytes or more, so the start is a real sector.
bool consecutive(const CompoundFile& file, const DirectoryEntry& entry) {
    std::uint32_t sector = entry.startingSectorLocation;
    for (std::uint64_t left = entry.streamSize; left > 512; left -= 512) {
        if (file.fatEntry(sector).value() != sector + 1) return false;
        ++sector;
    }
    return file.fatEntry(sector).value() == ENDOFCHAIN;
}

}  // namespace

TEST(CompoundFileWriter, RoundTripsStreamsAtEverySizeBoundary) {
    // Sizes straddle the 64-byte mini sector (63, 64) and the 4096-byte split between the mini
    // stream and regular sectors (4095, 4096); the empty stream has no chain.
    auto sample = makeSample(kSoundRecClsid, FileTime{123456789},
                             {{u"empty", 0}, {u"one", 1}, {u"mini63", 63}, {u"mini64", 64}, {u"mini4095", 4095},
                              {u"big4096", 4096}, {u"big5000", 5000}},
                             {FreeItem{u"gone"}, FreeItem{}});
    auto bytes = writeCompoundFile(sample->contents);
    ASSERT_TRUE(bytes.ok()) << bytes.error().describe();
    auto file = CompoundFile::open(*bytes);
    ASSERT_TRUE(file.ok()) << file.error().describe();
    EXPECT_TRUE(file->validate().ok());
    expectStreamsReadBack(*file, sample->contents);
    EXPECT_EQ(file->root().clsid.toString(), kSoundRecClsid);
    EXPECT_EQ(file->root().modifiedTime.ticks, 123456789u);
    EXPECT_EQ(file->root().creationTime.ticks, 0u);
    EXPECT_EQ(file->root().colorFlag, ColorFlag::Black);
    EXPECT_TRUE(file->header().headerClsid.isNull());
    EXPECT_EQ(file->find(u"empty")->startingSectorLocation, ENDOFCHAIN);
    // Root, 7 streams and 2 free entries make 10. A 512-byte sector holds 4 entries of 128 bytes,
    // so 3 sectors give 12.
    EXPECT_EQ(file->entries().size(), 12u) << "10 entries padded to whole sectors";
    // No sector in the FAT is left FREESECT.
    EXPECT_EQ(freeSectors(*file), 0u);
}

TEST(CompoundFileWriter, ReproducesThePresentationLayouts) {
    struct Case {
        bool upper;
        std::size_t fileSize;
        std::uint32_t fatSectors;
    };
    // Each case gives the expected file size and FAT sector count; for example, 27 FAT sectors
    // hold 27 * 128 = 3456 entries.
    for (const Case& c : {Case{false, 1'722'368, 27}, Case{true, 2'781'696, 43}}) {
        SCOPED_TRACE(c.upper ? "seasonal wishes" : "listening test");
        auto sample = presentation(c.upper);
        // The planned size must equal what writeCompoundFile then produces.
        auto layout = planCompoundFile(sample->contents);
        ASSERT_TRUE(layout.ok());
        auto bytes = writeCompoundFile(sample->contents);
        ASSERT_TRUE(bytes.ok());
        EXPECT_EQ(bytes->size(), c.fileSize);
        EXPECT_EQ(layout->fileSize, c.fileSize);
        auto file = CompoundFile::open(*bytes);
        ASSERT_TRUE(file.ok()) << file.error().describe();
        EXPECT_TRUE(file->validate().ok());
        EXPECT_EQ(file->header().numberOfFatSectors, c.fatSectors);
        EXPECT_EQ(file->fatEntryCount(), c.fatSectors * 128);
        EXPECT_EQ(file->header().numberOfMiniFatSectors, 1u);
        EXPECT_EQ(file->header().numberOfDifatSectors, 0u);
        EXPECT_EQ(file->directorySectorCount(), 3u);
        // Root, 8 streams and 3 free entries make 12, filling 3 directory sectors.
        EXPECT_EQ(file->entries().size(), 12u);
        EXPECT_EQ(file->children(file->root()).size(), 8u);
        // The mini stream holds 20, 122, 86 and 3836 bytes (3828 in the upper case), each rounded
        // up to 64-byte mini sectors: 64 + 128 + 128 + 3840 = 4160.
        EXPECT_EQ(file->root().streamSize, 4160u);
        EXPECT_EQ(freeSectors(*file), 0u);
        for (const DirectoryEntry* entry : file->children(file->root()))
            if (entry->streamSize >= 4096) {
                EXPECT_TRUE(consecutive(*file, *entry)) << displayName(entry->name);
            }
        expectStreamsReadBack(*file, sample->contents);
    }
}

TEST(CompoundFileWriter, ReproducesTheSoundDocumentLayout) {
    auto sample = soundDocument();
    auto bytes = writeCompoundFile(sample->contents);
    ASSERT_TRUE(bytes.ok());
    // 41,984 bytes is the 512-byte header plus 81 sectors of 512 bytes.
    EXPECT_EQ(bytes->size(), 41'984u);
    auto file = CompoundFile::open(*bytes);
    ASSERT_TRUE(file.ok()) << file.error().describe();
    EXPECT_TRUE(file->validate().ok());
    EXPECT_EQ(file->sectorCount(), 81u);
    EXPECT_EQ(file->header().numberOfFatSectors, 1u);
    EXPECT_EQ(file->header().numberOfMiniFatSectors, 1u);
    EXPECT_EQ(file->directorySectorCount(), 2u);
    EXPECT_EQ(file->entries().size(), 8u);
    // Mini streams of 20, 77 and 3256 bytes round up to 64, 128 and 3264 bytes, 3456 in all.
    EXPECT_EQ(file->root().streamSize, 3456u);
    EXPECT_EQ(freeSectors(*file), 0u);
    EXPECT_TRUE(consecutive(*file, *file->find(u"\u0001Ole10Native")));
    // Entries 1 to 4 are the streams in order, so entry 5 is the first free item, whose leftover
    // name equals entry 1's.
    const DirectoryEntry& leftover = file->entries()[5];
    EXPECT_EQ(leftover.objectType, ObjectType::Unallocated);
    EXPECT_EQ(leftover.name, u"\u0001Ole");
    EXPECT_EQ(file->find(u"\u0001Ole"), &file->entries()[1]) << "the free entry's name is not found";
    expectStreamsReadBack(*file, sample->contents);
}

TEST(CompoundFileReader, EveryTruncationFailsCleanlyOrStillReadsWhatIsThere) {
    auto sample = soundDocument();
    ByteVector bytes = writeCompoundFile(sample->contents).value();
    std::size_t valid = 0;
    auto tryLength = [&](std::size_t length) {
        // Each prefix of the file is opened; prefixes that fail to open or validate are skipped,
        // and the rest must read every stream.
        auto file = CompoundFile::open(Bytes(bytes).first(length));
        if (!file.ok() || !file->validate().ok()) return;
        ++valid;
        for (const DirectoryEntry* entry : file->children(file->root()))
            EXPECT_TRUE(file->readStream(*entry).ok()) << "length " << length;
    };
    // The header, FAT and directory at the front; the last stream's end.
    for (std::size_t length = 0; length < 2048; ++length) tryLength(length);
    // 35,458 bytes is 69 full sectors plus 130 bytes, which leaves 382 bytes of padding in its
    // last sector; that is the count expected.
    for (std::size_t length = bytes.size() - 1024; length < bytes.size(); ++length) tryLength(length);
    // \1Ole10Native ends 130 bytes into the last sector: only its padding may go.
    EXPECT_EQ(valid, 512u - 130u);
}

TEST(CompoundFileWriter, SiblingTreesAreValidRedBlackTreesForAnyCount) {
    for (std::size_t count = 0; count <= 40; ++count) {
        SCOPED_TRACE(count);
        std::vector<NamedSize> streams;
        // Names of mixed length and case, so that both parts of the order count.
        for (std::size_t i = 0; i < count; ++i)
            streams.push_back({std::u16string(1 + (i * 7) % 5, static_cast<char16_t>(i % 2 ? u'a' + i % 26 : u'A' + i % 26)) +
                                   static_cast<char16_t>(u'0' + i / 10) + static_cast<char16_t>(u'0' + i % 10),
                               i});
        auto sample = makeSample(kSoundRecClsid, FileTime{}, streams, {});
        auto bytes = writeCompoundFile(sample->contents);
        ASSERT_TRUE(bytes.ok()) << bytes.error().describe();
        auto file = CompoundFile::open(*bytes);
        ASSERT_TRUE(file.ok()) << file.error().describe();
        // The root's children are checked for order, colors and black heights.
        auto valid = checkSiblingTree(file->entries(), file->root().childId);
        EXPECT_TRUE(valid.ok()) << valid.error().what;
        EXPECT_EQ(file->children(file->root()).size(), count);
    }
}

TEST(CompoundFileWriter, RejectsWhatTheFormatCannotHold) {
    // The header lists 109 FAT sectors, each mapping 128 sectors, 109 of which are the FAT sectors
    // themselves. That leaves 109 * 127 for data and directory, and this stream alone needs one
    // more sector than that.
    ByteVector big(109 * 127 * 512 + 1);
    struct Case {
        const char* label;
        std::vector<DirectoryItem> entries;
        const char* error;
    };
    const Case cases[] = {
        {"empty name", {StreamItem{u"", {}}}, "needs a name"},
        {"32 characters", {StreamItem{std::u16string(32, u'x'), {}}}, "longer than 31"},
        {"slash", {StreamItem{u"a/b", {}}}, "/ \\ : !"},
        {"same name in other case", {StreamItem{u"Data", {}}, StreamItem{u"DATA", {}}}, "second stream named"},
        {"long leftover name", {FreeItem{std::u16string(40, u'x')}}, "longer than 31"},
        {"more than 109 FAT sectors", {StreamItem{u"big", big}}, "110 FAT sectors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CompoundFileContents contents;
        contents.entries = c.entries;
        auto bytes = writeCompoundFile(contents);
        ASSERT_FALSE(bytes.ok());
        EXPECT_NE(bytes.error().what.find(c.error), std::string::npos) << bytes.error().what;
    }
}

TEST(CompoundFileWriter, LargestFileWithHeaderOnlyDifatStillWrites) {
    // 109 FAT sectors cover 109 * 127 other sectors; one of them is the directory.
    ByteVector big((109 * 127 - 1) * 512);
    CompoundFileContents contents;
    contents.entries = {StreamItem{u"big", big}};
    auto layout = planCompoundFile(contents);
    ASSERT_TRUE(layout.ok()) << layout.error().what;
    EXPECT_EQ(layout->fatSectors, 109u);
}
