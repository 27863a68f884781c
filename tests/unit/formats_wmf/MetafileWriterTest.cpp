/*
 * Checks the metafile writer against the Windows metafile layout, and the placeable header against
 * its reader. Two helpers parse the writer's output on their own. readHeader takes the fixed
 * header fields in order. records walks the record stream by each record's size in words, so a
 * wrong size or wrong padding shows up as a wrong sequence. Most tests finish a writer and inspect
 * its bytes, or write one bad record and expect finish to report failure; a polygon with too few
 * corners throws at once instead. The placeable tests wrap a finished empty metafile, then
 * round-trip it or corrupt it.
 */
#include "formats/wmf/MetafileWriter.h"
#include "formats/wmf/PlaceableHeader.h"

#include <gtest/gtest.h>

#include <functional>

using namespace fg::formats;
using namespace fg::formats::wmf;

namespace {

// Fields in the order they sit at the start of a metafile; the header's last 16-bit field, which
// ends its 18 bytes, is not read.
struct Header {
    std::uint16_t type, headerWords, version;
    std::uint32_t sizeWords;
    std::uint16_t objects;
    std::uint32_t maxRecord;
};

// Each read is dereferenced without a check, so the input must hold at least the 16 bytes read
// here.
Header readHeader(const ByteVector& metafile) {
    ByteReader r(metafile);
    Header h{};
    h.type = *r.u16();
    h.headerWords = *r.u16();
    h.version = *r.u16();
    h.sizeWords = *r.u32();
    h.objects = *r.u16();
    h.maxRecord = *r.u32();
    return h;
}

// The (words, function) of every record after the header.
std::vector<std::pair<std::uint32_t, std::uint16_t>> records(const ByteVector& metafile) {
    std::vector<std::pair<std::uint32_t, std::uint16_t>> out;
    ByteReader r(metafile);
    // Skips the 18-byte header, which headerWords reports as 9 words.
    EXPECT_TRUE(r.skip(18).ok());
    while (!r.atEnd()) {
        std::uint32_t words = *r.u32();
        std::uint16_t function = *r.u16();
        out.emplace_back(words, function);
        // A record's size counts its own 6-byte size and function fields, so 3 of its words are
        // already read; e.g. a 4-word record leaves 2 bytes to skip.
        EXPECT_TRUE(r.skip((words - 3) * 2).ok());
    }
    return out;
}

}  // namespace

TEST(MetafileWriter, HeaderCountsWordsLargestRecordAndObjectTable) {
    MetafileWriter w;
    w.setMapMode(MM_ANISOTROPIC);
    const std::byte odd[3] = {std::byte{'a'}, std::byte{'b'}, std::byte{0}};
    w.escape(MFCOMMENT, odd);  // 3 + 2 + 2 words: the odd byte padded
    const auto pen = w.createPenIndirect(PS_SOLID, 1, 0);
    const auto brush = w.createBrushIndirect(BS_SOLID, 0x00FF00);
    // Frees slot 0, so the font below reuses it and no more than two objects ever exist at once.
    w.deleteObject(pen);
    const auto font = w.createFontIndirect(LogFont{.height = -11, .faceName = "Tahoma"});
    EXPECT_EQ(pen, 0);
    EXPECT_EQ(brush, 1);
    EXPECT_EQ(font, 0) << "a new object takes the lowest free slot";
    // finish appends the 3-word end record that comes last in the expected list.
    ByteVector metafile = std::move(w).finish().value();

    const Header h = readHeader(metafile);
    EXPECT_EQ(h.type, 1);
    EXPECT_EQ(h.headerWords, 9);
    EXPECT_EQ(h.version, 0x0300);
    // sizeWords covers the header and every record: 9 + 4 + 7 + 8 + 7 + 4 + 28 + 3 = 70 words,
    // which is 140 bytes.
    EXPECT_EQ(std::size_t{h.sizeWords} * 2, metafile.size());
    EXPECT_EQ(h.objects, 2) << "at most two objects lived at once";
    EXPECT_EQ(h.maxRecord, 3u + 25u) << "the font record: 18 bytes and a 32-byte face";

    // Sizes are in words and include the 3-word record header; e.g. the map mode record is 3 + 1
    // and the font record is 3 + 25.
    const std::vector<std::pair<std::uint32_t, std::uint16_t>> expected = {
        {4, META_SETMAPMODE}, {7, META_ESCAPE}, {8, META_CREATEPENINDIRECT}, {7, META_CREATEBRUSHINDIRECT},
        {4, META_DELETEOBJECT}, {28, META_CREATEFONTINDIRECT}, {3, META_EOF}};
    EXPECT_EQ(records(metafile), expected);
}

// A record that cannot be written makes `finish` fail with its message,
// whatever was written after it.
TEST(MetafileWriter, RefusesRecordsItCannotWrite) {
    struct Case {
        const char* name;
        std::function<void(MetafileWriter&)> write;
    };
    const std::string longText(40000, 'a');
    const ByteVector longEscape(70000);
    // Two spacings for the three characters of "abc".
    const std::int16_t twoSpacings[] = {5, 6};
    // Each writer starts empty, so deleting slot 0 names an object that was never created; a
    // 32-byte face name is refused even though the face field is 32 bytes.
    const Case cases[] = {
        {"deleting an object that does not exist", [](MetafileWriter& w) { w.deleteObject(0); }},
        {"a text longer than 32,767 bytes", [&](MetafileWriter& w) { w.textOut(0, 0, longText); }},
        {"spacings not one per character",
         [&](MetafileWriter& w) { w.extTextOut(0, 0, 0, std::nullopt, "abc", twoSpacings); }},
        {"a face name of 32 bytes",
         [](MetafileWriter& w) { w.createFontIndirect(LogFont{.faceName = std::string(32, 'F')}); }},
        {"escape data longer than 65,535 bytes", [&](MetafileWriter& w) { w.escape(MFCOMMENT, longEscape); }},
    };
    for (const Case& row : cases) {
        MetafileWriter w;
        row.write(w);
        // A valid record written after the bad one must not clear the failure.
        w.setMapMode(MM_TEXT);
        EXPECT_FALSE(std::move(w).finish().ok()) << row.name;
    }
}

TEST(MetafileWriter, PolygonStoresItsCountThenEachCornerAsXThenY) {
    MetafileWriter w;
    const Point16 corners[] = {{1, -2}, {300, 4}, {5, 6}};
    w.polygon(corners);
    const ByteVector metafile = std::move(w).finish().value();
    const auto recs = records(metafile);
    ASSERT_EQ(recs.size(), 2u);
    // 3 header words, plus 1 count word, plus 2 words per corner, gives 10.
    EXPECT_EQ(recs[0], (std::pair<std::uint32_t, std::uint16_t>{3 + 1 + 3 * 2, META_POLYGON}));
    ByteReader r(metafile);
    // Moves past the file header (18 bytes) and the record's size and function (6 bytes) to the
    // corner count.
    ASSERT_TRUE(r.skip(18 + 6).ok());
    EXPECT_EQ(*r.i16(), 3);
    EXPECT_EQ(*r.i16(), 1);
    EXPECT_EQ(*r.i16(), -2);
    EXPECT_EQ(*r.i16(), 300);

    const Point16 line[] = {{0, 0}, {1, 1}};
    // Fewer than three corners is a caller error that throws at once, unlike the failures that
    // finish reports.
    EXPECT_THROW(MetafileWriter().polygon(line), std::logic_error);
}

TEST(PlaceableHeader, RoundTripKeepsTheBoxAndTheMetafile) {
    ByteVector metafile = MetafileWriter().finish().value();
    // The box is left, top, right, bottom, then units per inch; with 1440 the box is 11160 / 1440
    // = 7.75 inches wide.
    ByteVector file = writePlaceableMetafile({0, 0, 11160, 1235, 1440}, metafile);
    // The placeable header is 22 bytes placed in front of the metafile, which is left unchanged.
    ASSERT_EQ(file.size(), 22 + metafile.size());
    EXPECT_TRUE(looksLikePlaceableMetafile(file));
    auto read = readPlaceableMetafile(file);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    EXPECT_EQ(read->header.right, 11160);
    EXPECT_EQ(read->header.bottom, 1235);
    EXPECT_EQ(read->header.inch, 1440);
    EXPECT_TRUE(std::equal(read->metafile.begin(), read->metafile.end(), metafile.begin(), metafile.end()));
}

TEST(PlaceableHeader, RejectsBadKeyChecksumBoxAndShortInput) {
    const ByteVector good = writePlaceableMetafile({0, 0, 100, 100, 1440}, MetafileWriter().finish().value());
    auto patched = [&](std::size_t at, std::uint8_t value) {
        ByteVector bad = good;
        bad[at] = std::byte{value};
        return bad;
    };
    // Changing a box byte without fixing the checksum must be caught; so
    // must an empty box or zero inch with a matching checksum.
    auto withHeader = [](PlaceableHeader h) { return writePlaceableMetafile(h, MetafileWriter().finish().value()); };
    struct Case {
        const char* name;
        ByteVector bytes;
    };
    // Byte 0 starts the key, byte 10 is the low byte of right (100 becomes 101), and byte 20 is
    // the low byte of the checksum; 21 bytes stop one short of a full header.
    const Case cases[] = {
        {"wrong key", patched(0, 0xD8)},
        {"box changed after checksum", patched(10, 0x65)},
        {"checksum changed", patched(20, 0x00)},
        {"empty box", withHeader({0, 0, 0, 100, 1440})},
        {"zero inch", withHeader({0, 0, 100, 100, 0})},
        {"cut inside the header", ByteVector(good.begin(), good.begin() + 21)},
    };
    for (const Case& c : cases) EXPECT_FALSE(readPlaceableMetafile(c.bytes).ok()) << c.name;
}
