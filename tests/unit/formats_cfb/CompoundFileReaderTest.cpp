/*
 * Opens compound files made outside the program and checks that a valid one's directory and
 * streams read back. Each malformed fixture must fail with a message naming its own fault. Header,
 * directory and mini-stream faults stop open itself. Faults in the chains of regular-sector
 * streams pass open and surface only when validate or readStream walks those chains.
 */
#include "formats/cfb/CompoundFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace fg::formats;
using namespace fg::formats::cfb;

namespace {

// The fixtures are written by tests/fuzz/formats_cfb/make_fixtures.py,
// independently of the program's writer.
ByteVector fixture(const std::string& name) {
    // FG_SOURCE_DIR must be set to the source tree; a missing file is reported, and reading the
    // failed stream yields an empty vector.
    std::string path = std::string(std::getenv("FG_SOURCE_DIR")) + "/tests/fuzz/formats_cfb/corpus/" + name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ByteVector out(chars.size());
    // Going through unsigned char keeps bytes 0x80 to 0xFF from being sign-extended.
    for (std::size_t i = 0; i < chars.size(); ++i) out[i] = std::byte(static_cast<unsigned char>(chars[i]));
    return out;
}

}  // namespace

TEST(CompoundFileReader, ReadsAFileItDidNotWrite) {
    ByteVector bytes = fixture("valid.cfb");
    auto file = CompoundFile::open(bytes);
    ASSERT_TRUE(file.ok()) << file.error().describe();
    EXPECT_EQ(file->sectorCount(), 12u);
    EXPECT_EQ(file->directorySectorCount(), 1u);
    EXPECT_EQ(file->root().name, u"Root Entry");
    auto children = file->children(file->root());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->name, u"Big");
    EXPECT_EQ(children[1]->name, u"Small");
    // find matches "small" to "Small" and returns the same pointer that children gives.
    EXPECT_EQ(file->find(u"small"), children[1]) << "names compare without regard to case";
    EXPECT_EQ(file->find(u"Missing"), nullptr);

    // At 4096 bytes Big sits in regular sectors, while the 100-byte Small lives in the mini
    // stream, so both read paths run.
    auto big = file->readStream(*children[0]);
    ASSERT_TRUE(big.ok()) << big.error().describe();
    EXPECT_EQ(big->size(), 4096u);
    EXPECT_EQ(big->back(), std::byte{0x42});
    auto small = file->readStream(*children[1]);
    ASSERT_TRUE(small.ok()) << small.error().describe();
    EXPECT_EQ(*small, ByteVector(100, std::byte{'S'}));

    // The root storage is refused by readStream.
    EXPECT_FALSE(file->readStream(file->root()).ok());
    EXPECT_FALSE(file->readStream(file->entries()[3]).ok()) << "a free entry is no stream";
}

TEST(CompoundFileReader, RejectsEachFaultWithItsOwnError) {
    struct Case {
        const char* fixture;
        const char* error;
        // This flag marks the one fault that leaves Big's own chain intact, so reading Big alone
        // still succeeds.
        bool bigReadable = false;  // the fault lies outside the stream "Big"
    };
    const Case cases[] = {
        {"truncated-header.cfb", "needs 4 bytes"},
        {"sector-shift-12-in-version-3.cfb", "sector shift 12 in a version 3 file"},
        {"mini-sector-shift-7.cfb", "mini sector shift 7"},
        {"fat-sector-count-past-file.cfb", "header claims 200 FAT sectors"},
        {"fat-cycle.cfb", "stream 'Big': chain cycles at sector 6"},
        {"fat-points-past-file.cfb", "chain points at sector 40, past the last"},
        {"fat-chain-reaches-freesect.cfb", "chain reaches FREESECT where a sector is expected"},
        {"fat-chain-reaches-fatsect.cfb", "chain reaches FATSECT where a sector is expected"},
        {"chain-runs-into-fat-sector.cfb", "sector 0 is reached from both the FAT and stream 'Big'"},
        {"stream-size-exceeds-chain.cfb", "stream 'Big' of 4609 bytes needs 10 sectors, its chain has 8"},
        {"streams-share-chain.cfb", "sector 4 is reached from both stream 'Big' and stream 'Small'", true},
        {"mini-fat-cycle.cfb", "stream 'Small': chain has more links than there are mini sectors"},
        {"mini-stream-larger-than-mini-fat.cfb", "larger than its mini FAT allows (128 mini sectors)"},
        {"sibling-id-out-of-range.cfb", "entry 1 links to entry 99, past the last of 4"},
        {"entry-reached-twice.cfb", "entry 2 is reached twice"},
        {"tree-reaches-free-entry.cfb", "reaches directory entry 3, a free entry"},
        {"name-length-over-64.cfb", "name length 66"},
        {"name-length-odd.cfb", "name length 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        ByteVector bytes = fixture(c.fixture);
        auto file = CompoundFile::open(bytes);
        // Faults in a large stream's chain surface when it is validated or read.
        Status result = file.ok() ? file->validate() : Status(file.error());
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().what.find(c.error), std::string::npos) << result.error().describe();
        if (file.ok()) {
            // This assumes that every fixture that opens has an entry named Big; reading it fails
            // unless the fault lies elsewhere.
            EXPECT_EQ(file->readStream(*file->find(u"Big")).ok(), c.bigReadable);
        }
    }
}

TEST(CompoundFileReader, OpeningDoesNotWalkTheLargeStreams) {
    ByteVector bytes = fixture("streams-share-chain.cfb");
    auto file = CompoundFile::open(bytes);
    ASSERT_TRUE(file.ok()) << file.error().describe();
    // Big's and Small's chains are each sound on their own, so Big reads; only validate, which
    // checks all chains together, sees the shared sector 4.
    EXPECT_TRUE(file->readStream(*file->find(u"Big")).ok()) << "each chain alone is sound";
    EXPECT_FALSE(file->validate().ok());
}
