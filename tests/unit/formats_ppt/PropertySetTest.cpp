/*
 * Tests the property-set encoder and the summary and document summary streams built from a
 * presentation, reading them back with local helpers. `readSections` walks the stream header and
 * section table, then slices each property's bytes from its offset up to the next property's
 * offset or the section end. `packedStrings` and `lpwstr` read code-page and UTF-16 strings, and
 * `sample` builds a small two-slide presentation. The tests check layout and alignment, code
 * pages, counts, encoded titles, document parts and heading pairs, the hyperlink list against the
 * document's hyperlink records, the thumbnail and UTF-8 output.
 */
#include "formats/ppt/DocumentProperties.h"
#include "formats/ole/PropertySet.h"
#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/PresentationWriter.h"
#include "formats/ppt/RecordTree.h"
#include "tests/unit/formats_ppt/SampleDocuments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace fg::formats;
using namespace fg::formats::ppt;
using namespace fg::formats::ole;

namespace {

// A section as a map from property id to the bytes of its typed value, read
// with the checks a reader of the format makes.
struct Section {
    // Offset of the section from the start of the stream.
    std::size_t offset = 0;
    // Section size as stored in the section's first four bytes, including that field.
    std::size_t size = 0;
    // Each value's bytes begin with its type field and run to the next value's offset, so padding
    // is included.
    std::map<std::uint32_t, Bytes> values;
};

// Errors are reported through EXPECT checks instead of return values, so a malformed stream still
// yields whatever sections could be read.
std::vector<Section> readSections(const ByteVector& stream) {
    std::vector<Section> sections;
    ByteReader in(stream);
    // The stream starts with the byte order mark.
    EXPECT_EQ(*in.u16(), 0xFFFE);
    // Skips the rest of the fixed header (2 + 4 + 16 bytes), leaving the section count at byte 24.
    EXPECT_TRUE(in.skip(2 + 4 + 16).ok());
    const std::uint32_t count = *in.u32();
    for (std::uint32_t i = 0; i < count; ++i) {
        // Each section table entry is 20 bytes: a 16-byte format id, then the section offset.
        EXPECT_TRUE(in.skip(16).ok());  // FMTID
        Section section;
        section.offset = *in.u32();
        ByteReader at(stream);
        EXPECT_TRUE(at.seek(section.offset).ok());
        // Reads the size through a copy, so `at` stays at the section start and the sub-reader
        // below includes the size field.
        section.size = *ByteReader(at).u32();
        ByteReader whole = *at.sub(section.size);
        // Skips the size field to reach the property count.
        EXPECT_TRUE(whole.skip(4).ok());
        const std::uint32_t properties = *whole.u32();
        std::vector<std::pair<std::uint32_t, std::uint32_t>> entries;
        // The property table is pairs of id and offset, both relative to the section start.
        for (std::uint32_t p = 0; p < properties; ++p) {
            const std::uint32_t id = *whole.u32();
            entries.emplace_back(id, *whole.u32());
        }
        for (std::size_t p = 0; p < entries.size(); ++p) {
            // A value ends where the next entry's offset begins, or at the section end for the
            // last one. This slicing holds only when values are stored in the same order as their
            // entries.
            const std::size_t end = p + 1 < entries.size() ? entries[p + 1].second : section.size;
            // Every value must start on a four-byte boundary.
            EXPECT_EQ(entries[p].second % 4, 0u);
            section.values[entries[p].first] = Bytes(stream).subspan(section.offset + entries[p].second,
                                                                     end - entries[p].second);
        }
        sections.push_back(section);
    }
    return sections;
}

// Returns the type tag in a value's first two bytes.
std::uint16_t typeOf(Bytes value) { return *ByteReader(value).u16(); }

// Reads code-page strings one after another, each right after the last.
std::vector<std::string> packedStrings(ByteReader& in, std::uint32_t count) {
    std::vector<std::string> strings;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The stored length counts the terminating NUL, so "abcde" is stored as 6 bytes and kept
        // as 5.
        const std::uint32_t length = *in.u32();
        auto bytes = in.bytes(length);
        EXPECT_TRUE(bytes.ok());
        // Stops on a truncated string instead of reading on from a failed position.
        if (!bytes.ok()) break;
        EXPECT_EQ(bytes->back(), std::byte{0});
        strings.emplace_back(reinterpret_cast<const char*>(bytes->data()), length - 1);
    }
    return strings;
}

model::Presentation sample() {
    model::Presentation document;
    document.properties.title = u"Проверка";
    document.properties.author = u"Автор";
    document.properties.company = u"Компания";
    document.properties.created = 128000000000000000ull;
    document.properties.lastSaved = 128000000010000000ull;
    model::Slide first;
    first.title = u"Один";
    model::Shape box;
    // Two paragraphs holding three words in all; the tests expect these counts of 2 and 3.
    box.text.paragraphs = {{{{u"раз два", {}}}}, {{{u"три", {}}}}};
    first.shapes = {box};
    model::Slide second;
    second.title = u"Two";
    // One hidden slide, which gives the hidden count of 1.
    second.hidden = true;
    document.slides = {first, second};
    // Two clips, which give the clip count of 2.
    document.clips = {{u"C:\\a.mp3", false}, {u"C:\\b.mp3", true}};
    return document;
}

std::u16string lpwstr(ByteReader& in) {
    // Expects type 0x001F with two padding bytes, then a count of UTF-16 units that includes the
    // NUL.
    EXPECT_EQ(*in.u16(), 0x001F);
    EXPECT_TRUE(in.skip(2).ok());
    const std::uint32_t count = *in.u32();
    std::u16string text;
    for (std::uint32_t i = 0; i < count; ++i) text.push_back(static_cast<char16_t>(*in.u16()));
    EXPECT_EQ(text.back(), u'\0');
    // After the NUL, the loop skips padding to a four-byte boundary of the reader's offset. That
    // offset is measured from the start of the slice, which lines up with the stream only because
    // values start four-aligned.
    text.pop_back();
    while (in.offset() % 4 != 0) EXPECT_TRUE(in.skip(1).ok());
    return text;
}

}  // namespace

TEST(PropertySet, SectionsAreLaidOutWithAlignedValuesAndExactSizes) {
    PropertySet set;
    set.addSection({FMTID_SummaryInformation,
                    {{1, std::int16_t{1251}}, {2, std::string("abcde")}, {3, cfb::FileTime{0x0102030405060708}}}});
    set.addSection({FMTID_DocSummaryInformation, {{1, std::int16_t{1251}}, {16, true}}});
    // Two sections: a summary with a code page, a string and a time, and a document summary with a
    // code page and a boolean.
    const ByteVector stream = set.encode().value();
    // The format id as stored: first three fields little-endian.
    const ByteVector summaryId{std::byte{0xE0}, std::byte{0x85}, std::byte{0x9F}, std::byte{0xF2},
                               std::byte{0xF9}, std::byte{0x4F}, std::byte{0x68}, std::byte{0x10},
                               std::byte{0xAB}, std::byte{0x91}, std::byte{0x08}, std::byte{0x00},
                               std::byte{0x2B}, std::byte{0x27}, std::byte{0xB3}, std::byte{0xD9}};
    // The header takes 28 bytes (24 fixed plus the section count), so the first format id starts
    // at byte 28.
    EXPECT_TRUE(std::equal(summaryId.begin(), summaryId.end(), stream.begin() + 28));
    std::vector<Section> sections = readSections(stream);
    ASSERT_EQ(sections.size(), 2u);
    // 28 header bytes plus two 20-byte table entries put the first section at 68.
    EXPECT_EQ(sections[0].offset, 28u + 2 * 20);
    // Sections lie back to back, and the last one ends exactly at the end of the stream.
    EXPECT_EQ(sections[1].offset, sections[0].offset + sections[0].size);
    EXPECT_EQ(sections[1].offset + sections[1].size, stream.size());
    // "abcde" and its NUL: type, length, 6 bytes, padded to 16.
    EXPECT_EQ(sections[0].values[2].size(), 16u);
    // Property 3 is stored as type 0x0040, and its eight bytes follow the four-byte type field
    // unchanged.
    EXPECT_EQ(typeOf(sections[0].values[3]), 0x0040);
    EXPECT_EQ(*ByteReader(sections[0].values[3].subspan(4)).u64(), 0x0102030405060708u);
    // The boolean true is stored as 0xFFFF.
    EXPECT_EQ(*ByteReader(sections[1].values[16].subspan(4)).u16(), 0xFFFF);
}

TEST(DocumentProperties, SummaryHoldsTitleAuthorTimesAndApplicationInCodePage1251) {
    auto stream = DocumentProperties::summaryInformation(sample());
    ASSERT_TRUE(stream.ok()) << stream.error().describe();
    std::vector<Section> sections = readSections(*stream);
    ASSERT_EQ(sections.size(), 1u);
    auto& values = sections[0].values;
    // Property 1 holds the code page as a 16-bit value.
    EXPECT_EQ(*ByteReader(values[1].subspan(4)).i16(), 1251);
    ByteReader title(values[DocumentProperties::PIDSI_TITLE].subspan(4));
    // The title is stored as a single code-page 1251 string, checked byte for byte.
    EXPECT_EQ(packedStrings(title, 1), std::vector<std::string>{"\xCF\xF0\xEE\xE2\xE5\xF0\xEA\xE0"});
    EXPECT_EQ(*ByteReader(values[DocumentProperties::PIDSI_CREATE_DTM].subspan(4)).u64(), sample().properties.created);
    EXPECT_EQ(*ByteReader(values[DocumentProperties::PIDSI_LASTSAVE_DTM].subspan(4)).u64(),
              sample().properties.lastSaved);
    // Three words: two in the first paragraph and one in the second.
    EXPECT_EQ(*ByteReader(values[DocumentProperties::PIDSI_WORDCOUNT].subspan(4)).i32(), 3);
    ByteReader application(values[DocumentProperties::PIDSI_APPNAME].subspan(4));
    EXPECT_EQ(packedStrings(application, 1), std::vector<std::string>{"Microsoft PowerPoint"});
    // An unset editing time is left out rather than written as zero.
    EXPECT_EQ(values.count(DocumentProperties::PIDSI_EDITTIME), 0u);
}

TEST(DocumentProperties, DocumentSummaryCountsSlidesAndPacksItsVectorStrings) {
    // With an empty hyperlink list, the stream has only the standard section.
    auto stream = DocumentProperties::documentSummaryInformation(sample(), HyperlinkList{});
    ASSERT_TRUE(stream.ok()) << stream.error().describe();
    std::vector<Section> sections = readSections(*stream);
    ASSERT_EQ(sections.size(), 1u);
    auto& values = sections[0].values;
    EXPECT_EQ(*ByteReader(values[DocumentProperties::PIDDSI_SLIDECOUNT].subspan(4)).i32(), 2);
    EXPECT_EQ(*ByteReader(values[DocumentProperties::PIDDSI_PARCOUNT].subspan(4)).i32(), 2);
    EXPECT_EQ(*ByteReader(values[DocumentProperties::PIDDSI_HIDDENCOUNT].subspan(4)).i32(), 1);
    EXPECT_EQ(*ByteReader(values[DocumentProperties::PIDDSI_MMCLIPCOUNT].subspan(4)).i32(), 2);

    // Document parts: the fonts, the design, then the slide titles, each
    // string right after the one before, without padding between them.
    ByteReader parts(values[DocumentProperties::PIDDSI_DOCPARTS]);
    // The parts are a vector of code-page strings.
    EXPECT_EQ(*parts.u16(), 0x101E);
    EXPECT_TRUE(parts.skip(2).ok());
    const std::uint32_t count = *parts.u32();
    // Five parts: two fonts, one design and two slide titles, which is why the titles sit at
    // indexes 3 and 4.
    ASSERT_EQ(count, 5u);
    std::vector<std::string> strings = packedStrings(parts, count);
    ASSERT_EQ(strings.size(), 5u);
    EXPECT_EQ(strings[0], "Times New Roman");
    EXPECT_EQ(strings[3], "\xCE\xE4\xE8\xED");  // "Один"
    EXPECT_EQ(strings[4], "Two");
    // Fewer than four bytes remain, so only the padding after the last string is left.
    EXPECT_LT(parts.remaining(), 4u);

    // Heading pairs: (heading, count) for fonts, design and slide titles.
    ByteReader pairs(values[DocumentProperties::PIDDSI_HEADINGPAIR]);
    EXPECT_EQ(*pairs.u16(), 0x100C);
    EXPECT_TRUE(pairs.skip(2).ok());
    // Six elements: three pairs of a heading string and a count.
    ASSERT_EQ(*pairs.u32(), 6u);
    std::vector<std::int32_t> counts;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(*pairs.u16(), 0x001E);
        EXPECT_TRUE(pairs.skip(2).ok());
        // The heading text itself is not compared; only the counts are.
        packedStrings(pairs, 1);
        EXPECT_EQ(*pairs.u16(), 0x0003);
        EXPECT_TRUE(pairs.skip(2).ok());
        counts.push_back(*pairs.i32());
    }
    // Two fonts, one design and two titles, matching the five parts above.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{2, 1, 2}));
}

TEST(DocumentProperties, HyperlinkListFollowsTheHyperlinkRecordsAndSurvivesTheCut) {
    const model::Presentation document = fg::tests::ppt::everyShapeKind();
    auto streams = writePresentation(document);
    ASSERT_TRUE(streams.ok()) << streams.error().describe();
    std::vector<Section> sections = readSections(streams->documentSummaryInformation);
    ASSERT_EQ(sections.size(), 2u);
    // The second section holds the custom properties, including the hyperlink list.
    Section& user = sections[1];
    // Readers cut each property to (section size - section offset): the
    // padding keeps the list within that.
    const std::size_t listEnd = static_cast<std::size_t>(user.values[DocumentProperties::kHyperlinksId].data() +
                                                         user.values[DocumentProperties::kHyperlinksId].size() -
                                                         streams->documentSummaryInformation.data()) - user.offset;
    EXPECT_GE(user.size - user.offset, listEnd);
    // Property 0 is the dictionary; its single entry names the hyperlink property.
    ByteReader dictionary(user.values[0]);
    EXPECT_EQ(*dictionary.u32(), 1u);
    EXPECT_EQ(*dictionary.u32(), DocumentProperties::kHyperlinksId);
    EXPECT_EQ(packedStrings(dictionary, 1), std::vector<std::string>{"_PID_HLINKS"});

    ByteReader blob(user.values[DocumentProperties::kHyperlinksId]);
    // The list is stored as a blob of type 0x0041.
    EXPECT_EQ(*blob.u16(), 0x0041);
    // Skips the padding and the blob's byte size to reach the element count.
    EXPECT_TRUE(blob.skip(2 + 4).ok());
    // Each link takes six elements: four integers, then the address and location strings.
    const std::uint32_t elements = *blob.u32();
    ASSERT_EQ(elements % 6, 0u);
    std::vector<std::pair<std::u16string, std::u16string>> links;
    for (std::uint32_t i = 0; i < elements / 6; ++i) {
        for (int field = 0; field < 4; ++field) {
            EXPECT_EQ(*blob.u16(), 0x0003);
            // Each integer element is two bytes of type, two of padding and four of value, so six
            // bytes are skipped after the type.
            EXPECT_TRUE(blob.skip(6).ok());
        }
        std::u16string address = lpwstr(blob);
        links.emplace_back(std::move(address), lpwstr(blob));
    }
    // The list gives every link a location; jumps such as NEXT and FIRST use the -1,-1 form.
    const std::vector<std::pair<std::u16string, std::u16string>> expected{
        {u"", u"-1,-1,NEXT"},
        {u"", u"258,7,Слайд 7"},
        {u"http://example.org/fp-test5.html", u""},
        {u"", u"-1,-1,FIRST"},
        {u"", u"256,1,Слайд 1"}};
    EXPECT_EQ(links, expected);

    // The same order as the hyperlink records of the document.
    auto records = RecordTree::read(streams->powerPointDocument, 1);
    ASSERT_TRUE(records.ok());
    const RecordNode* list = records->front().child(static_cast<std::uint16_t>(RecordType::ExObjList));
    ASSERT_NE(list, nullptr);
    std::size_t index = 0;
    for (const RecordNode& child : list->children) {
        if (child.header.recType != static_cast<std::uint16_t>(RecordType::ExHyperlink)) continue;
        ASSERT_LT(index, expected.size());
        const RecordNode* text = child.child(static_cast<std::uint16_t>(RecordType::CString));
        const std::u16string stored = text ? readAtom<CString>(*text)->text : u"";
        const auto& [address, location] = expected[index++];
        // Maps list entries to record text: -1 locations have no CString, and otherwise the record
        // holds the address if one is set, else the location. For example, {"", "258,7,Слайд 7"}
        // expects "258,7,Слайд 7".
        EXPECT_EQ(stored, address.empty() && location.starts_with(u"-1") ? u"" : (address.empty() ? location : address));
    }
    EXPECT_EQ(index, expected.size());
}

TEST(DocumentProperties, ThumbnailIsTheMetafileAsClipboardDataWithoutItsPlaceableHeader) {
    model::Presentation document = sample();
    document.properties.thumbnail = fg::tests::ppt::placeableMetafile();
    auto stream = DocumentProperties::summaryInformation(document);
    ASSERT_TRUE(stream.ok()) << stream.error().describe();
    std::vector<Section> sections = readSections(*stream);
    ByteReader in(sections[0].values[DocumentProperties::PIDSI_THUMBNAIL]);
    EXPECT_EQ(*in.u16(), 0x0047);
    EXPECT_TRUE(in.skip(2).ok());
    // The size counts the clipboard tag (4), the format (4) and eight bytes of header fields, plus
    // the metafile body.
    const std::uint32_t size = *in.u32();
    // The body is the thumbnail without its first 22 bytes.
    const std::size_t body = document.properties.thumbnail.size() - 22;
    EXPECT_EQ(size, 4u + 4 + 8 + body);
    EXPECT_EQ(*in.i32(), -1);  // a Windows clipboard format follows
    EXPECT_EQ(*in.u32(), 3u);  // a metafile picture
    EXPECT_EQ(*in.i16(), 8);   // anisotropic
    // The extents are scaled by 2540/1440 with integer division: 1000 gives 1763 and 750 gives
    // 1322.
    EXPECT_EQ(*in.i16(), 1000 * 2540 / 1440);
    EXPECT_EQ(*in.i16(), 750 * 2540 / 1440);
    // Skips two bytes that the test does not check.
    EXPECT_TRUE(in.skip(2).ok());
    auto metafile = in.bytes(body);
    ASSERT_TRUE(metafile.ok());
    EXPECT_TRUE(std::equal(metafile->begin(), metafile->end(), document.properties.thumbnail.begin() + 22));

    // A thumbnail shorter than its 22-byte header makes the whole stream fail.
    document.properties.thumbnail.resize(10);
    EXPECT_FALSE(DocumentProperties::summaryInformation(document).ok());
}

TEST(DocumentProperties, Utf8SummaryAndTitleOnlyLinksKeepTheFullFormInTheList) {
    model::Presentation document = fg::tests::ppt::seasonalFeatures();
    // An explicit paragraph count overrides the counted one and is written unchanged.
    document.properties.paragraphCount = 151;
    auto streams = writePresentation(document);
    ASSERT_TRUE(streams.ok()) << streams.error().describe();
    std::vector<Section> sections = readSections(streams->documentSummaryInformation);
    ASSERT_EQ(sections.size(), 2u);
    auto& values = sections[0].values;
    for (Section& section : sections) {
        // Both sections store code page 65001 as a two-byte integer of type 0x0002.
        ByteReader codePage(section.values[PropertySet::PID_CODEPAGE]);
        EXPECT_EQ(*codePage.u16(), 0x0002);
        EXPECT_TRUE(codePage.skip(2).ok());
        EXPECT_EQ(*codePage.u16(), 65001);
    }
    EXPECT_EQ(*ByteReader(values[DocumentProperties::PIDDSI_NOTECOUNT].subspan(4)).i32(), 1);
    EXPECT_EQ(*ByteReader(values[DocumentProperties::PIDDSI_PARCOUNT].subspan(4)).i32(), 151);
    ByteReader format(values[DocumentProperties::PIDDSI_PRESFORMAT]);
    // Skips the type field and padding to reach the string's length.
    EXPECT_TRUE(format.skip(4).ok());
    EXPECT_EQ(packedStrings(format, 1), std::vector<std::string>{"Экран"});
    ByteReader parts(values[DocumentProperties::PIDDSI_DOCPARTS]);
    EXPECT_TRUE(parts.skip(4).ok());
    // The part count is read from the stream, so the four names compared below are only a prefix
    // of the parts.
    const std::vector<std::string> strings = packedStrings(parts, *parts.u32());
    EXPECT_EQ(std::vector<std::string>(strings.begin(), strings.begin() + 4),
              (std::vector<std::string>{"Times New Roman", "Tahoma", "Comic Sans MS", "Default Design"}));

    // The stale button names only "Слайд 4" in its record; the list gives
    // the target's id with it.
    ByteReader blob(sections[1].values[DocumentProperties::kHyperlinksId]);
    // Skips the type, padding and blob size to reach the element count.
    EXPECT_TRUE(blob.skip(8).ok());
    const std::uint32_t elements = *blob.u32();
    std::vector<std::u16string> locations;
    for (std::uint32_t i = 0; i < elements / 6; ++i) {
        // Skips the four eight-byte integer elements of a link.
        EXPECT_TRUE(blob.skip(32).ok());
        // Reads and discards the address.
        lpwstr(blob);
        locations.push_back(lpwstr(blob));
    }
    EXPECT_EQ(locations, (std::vector<std::u16string>{u"-1,-1,FIRST", u"257,4,Слайд 4", u"257,2,Слайд 2"}));
    auto records = RecordTree::read(streams->powerPointDocument, 1);
    ASSERT_TRUE(records.ok());
    std::vector<std::u16string> stored;
    for (const RecordNode& child : records->front().child(static_cast<std::uint16_t>(RecordType::ExObjList))->children)
        if (const RecordNode* text = child.child(static_cast<std::uint16_t>(RecordType::CString)))
            if (child.header.recType == static_cast<std::uint16_t>(RecordType::ExHyperlink))
                stored.push_back(readAtom<CString>(*text)->text);
    // Only links that have a CString are collected, so the FIRST jump drops out and two record
    // texts remain.
    EXPECT_EQ(stored, (std::vector<std::u16string>{u"Слайд 4", u"257,2,Слайд 2"}));
}
