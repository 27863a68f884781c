// The property-set reader over streams of the property-set writer and over
// malformed ones, and the hyperlink list kept in a blob.

#include "formats/core/Cp1251.h"
#include "formats/ole/HyperlinkList.h"
#include "formats/ole/PropertySetReader.h"
#include "formats/ole/PropertySet.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace fg::formats;
using namespace fg::formats::ole;

namespace {

// Dereferences the encoder's result, so it is used only on text that Windows-1251 can hold.
std::string cp1251(std::u16string_view text) { return *encodeCp1251(text); }

// One section with the code page as property 1, followed by values of several kinds: string,
// 32-bit integer, boolean, variant vector, string vector and file time. An encoding failure
// throws, so the test fails at once.
ByteVector sampleStream(std::int16_t codePage, std::string title) {
    PropertySet set;
    PropertySection section{FMTID_DocSummaryInformation, {}};
    section.properties = {
        {1, PropertyValue{codePage}},
        {2, PropertyValue{std::move(title)}},
        {7, PropertyValue{std::int32_t{582}}},
        {11, PropertyValue{true}},
        {12, PropertyValue{std::vector<VariantValue>{std::string("Fonts"), std::int32_t{2}}}},
        {13, PropertyValue{std::vector<std::string>{"Times New Roman", "Tahoma", "x"}}},
        {14, PropertyValue{fg::formats::cfb::FileTime{128431403100460000}}},
    };
    set.addSection(std::move(section));
    auto encoded = set.encode();
    if (!encoded.ok()) throw std::runtime_error(encoded.error().describe());
    return std::move(encoded).value();
}

// Turns each element into its text, or into "#" and one digit of its integer, so only integers 0
// to 9 come out right.
std::vector<std::u16string> texts(const StoredValue& value) {
    std::vector<std::u16string> out;
    for (const StoredValue& element : *value.elements())
        out.push_back(element.text() ? *element.text() : u"#" + std::u16string(1, static_cast<char16_t>('0' + *element.integer())));
    return out;
}

TEST(PropertySetReader, ReadsEveryValueTheWriterWrites) {
    // The title is passed already as Windows-1251 bytes; the reader decodes it by the section's
    // code page in property 1.
    const ByteVector stream = sampleStream(1251, cp1251(u"Презентация PowerPoint"));
    auto set = PropertySetReader::read(stream);
    ASSERT_TRUE(set.ok()) << set.error().describe();
    const StoredSection* section = set->section(FMTID_DocSummaryInformation);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->codePage, 1251);
    EXPECT_EQ(*section->find(2)->value.text(), u"Презентация PowerPoint");
    EXPECT_EQ(*section->find(7)->value.integer(), 582);
    // A true boolean comes back as the integer -1.
    EXPECT_EQ(*section->find(11)->value.integer(), -1);
    EXPECT_EQ(texts(section->find(12)->value), (std::vector<std::u16string>{u"Fonts", u"#2"}));
    EXPECT_EQ(texts(section->find(13)->value), (std::vector<std::u16string>{u"Times New Roman", u"Tahoma", u"x"}));
    // The file time stays its raw 64-bit count.
    EXPECT_EQ(std::get<std::uint64_t>(section->find(14)->value.data), 128431403100460000u);
    EXPECT_EQ(section->find(99), nullptr);
}

TEST(PropertySetReader, DecodesStringsByTheSectionsCodePage) {
    // 65001 does not fit in int16, so the cast wraps it; the reader still takes the title's bytes
    // as UTF-8.
    auto utf8 = PropertySetReader::read(sampleStream(static_cast<std::int16_t>(65001), "Презентация"));
    ASSERT_TRUE(utf8.ok()) << utf8.error().describe();
    EXPECT_EQ(*utf8->sections[0].find(2)->value.text(), u"Презентация");

    // A code page the reader cannot decode fails the whole read, and the error names the number.
    auto unknown = PropertySetReader::read(sampleStream(437, "text"));
    ASSERT_FALSE(unknown.ok());
    EXPECT_NE(unknown.error().what.find("code page 437"), std::string::npos);
}

// One section in code page 1200: an 8-bit-typed string that holds UTF-16,
// and a UTF-16 string, each padded to four bytes.
TEST(PropertySetReader, ReadsUtf16StringsOfBothTypes) {
    // Writes each UTF-16 unit, then a NUL unit, then padding to four bytes.
    auto utf16 = [](ByteWriter& out, std::u16string_view text) {
        for (char16_t c : text) out.u16(c);
        out.u16(0).padTo(4);
    };
    ByteWriter values;
    values.u16(0x0002).u16(0).u16(1200).u16(0);  // offset 32: the code page
    values.u16(0x001E).u16(0).u32(8);            // offset 40: three characters and the NUL, in bytes
    utf16(values, u"Тес");
    values.u16(0x001F).u16(0).u32(6);  // offset 56: six characters with the NUL
    utf16(values, u"Слайд");
    ByteWriter section;
    // The size counts the 8-byte head, the table of 3 entries of 8 bytes and the 44 value bytes:
    // 76.
    section.u32(static_cast<std::uint32_t>(8 + 3 * 8 + values.size())).u32(3);
    section.u32(1).u32(32).u32(2).u32(40).u32(3).u32(56).bytes(values.buffer());
    ByteWriter stream;
    // A 28-byte stream header: the byte order mark, a zero word, the 32-bit word 0x00020005, 16
    // zero bytes and a section count of 1.
    stream.u16(0xFFFE).u16(0).u32(0x00020005).zeros(16).u32(1);
    FMTID_UserDefinedProperties.write(stream);
    // The section starts at 48: the 28 header bytes, the 16-byte format id and this 4-byte offset.
    stream.u32(48).bytes(section.buffer());
    auto set = PropertySetReader::read(stream.buffer());
    ASSERT_TRUE(set.ok()) << set.error().describe();
    const StoredSection& read = set->sections.front();
    EXPECT_EQ(read.codePage, 1200);
    EXPECT_EQ(*read.find(2)->value.text(), u"Тес");
    EXPECT_EQ(*read.find(3)->value.text(), u"Слайд");
}

// Writes little-endian through at(), so a position past the stream throws instead of writing past
// it.
void putU32(ByteVector& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.at(at + static_cast<std::size_t>(i)) = static_cast<std::byte>(value >> (8 * i));
}

// Offsets in the sample stream: header 28, one section entry of 20, the
// section at 48: size, count, then the table of (id, offset).
constexpr std::size_t kSection = 48;

// A change to the sample stream, the offset at which the reader must report it, and a fragment of
// the message.
struct StreamFault {
    const char* name;
    std::function<void(ByteVector&)> apply;
    std::size_t offset;
    const char* message;
};

// 44 is the section's offset word after the 16-byte format id. kSection + 4 is the property count,
// reported at the table start kSection + 8. kSection + 12 is the first table entry's offset word.
const StreamFault kStreamFaults[] = {
    {"no_byte_order_mark", [](ByteVector& s) { s[0] = std::byte{0}; }, 0, "byte order"},
    {"section_past_the_stream", [](ByteVector& s) { putU32(s, 44, 1u << 20); }, 1u << 20, "past the end"},
    {"section_size_past_the_stream", [](ByteVector& s) { putU32(s, kSection, 1u << 20); }, kSection, "does not fit"},
    {"more_properties_than_the_section_holds", [](ByteVector& s) { putU32(s, kSection + 4, 1u << 24); }, kSection + 8,
     "cannot list"},
    {"property_past_its_section", [](ByteVector& s) { putU32(s, kSection + 8 + 4, 1u << 20); }, kSection + 8 + 8,
     "lies past its section"},
};

class MalformedPropertySet : public ::testing::TestWithParam<StreamFault> {};

TEST_P(MalformedPropertySet, FailsAtTheFault) {
    ByteVector stream = sampleStream(1251, "title");
    GetParam().apply(stream);
    auto set = PropertySetReader::read(stream);
    ASSERT_FALSE(set.ok());
    EXPECT_NE(set.error().what.find(GetParam().message), std::string::npos) << set.error().describe();
    // The offset pins where the reader stopped, not only that it failed.
    EXPECT_EQ(set.error().offset, GetParam().offset) << set.error().describe();
}

// Each fault's name becomes the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, MalformedPropertySet, ::testing::ValuesIn(kStreamFaults),
                         [](const ::testing::TestParamInfo<StreamFault>& row) { return std::string(row.param.name); });

TEST(MalformedPropertySet, StringLongerThanItsSection) {
    ByteVector stream = sampleStream(1251, "title");
    // The second property (the title): its table entry gives its offset.
    const std::size_t title = kSection + std::to_integer<std::size_t>(stream[kSection + 8 + 8 + 4]);
    // title + 4 is the string's length word after its 4-byte type; the reader reports at title +
    // 8, where the characters would start.
    putU32(stream, title + 4, 1u << 20);
    auto set = PropertySetReader::read(stream);
    ASSERT_FALSE(set.ok());
    EXPECT_EQ(set.error().offset, title + 8);
}

// A type word, a zero pad word, then the given 32-bit words.
ByteVector typed(std::uint16_t type, std::initializer_list<std::uint32_t> words) {
    ByteWriter out;
    out.u16(type).u16(0);
    for (std::uint32_t word : words) out.u32(word);
    return std::move(out).finish();
}

TEST(HyperlinkList, ReadsSixValuesPerLink) {
    ByteWriter blob;
    // Six values make one link.
    blob.u32(6);
    // Four 32-bit integers of type 3; the first is read as dwHash and the fourth as dwInfo.
    for (std::int32_t field : {11, -1, 0, 4}) blob.bytes(typed(0x0003, {static_cast<std::uint32_t>(field)}));
    // Each string's count includes its NUL: the empty one is one unit padded to 4 bytes, and "256"
    // with its NUL already fills 8.
    blob.u16(0x001F).u16(0).u32(1).u16(0).padTo(4);                              // ""
    blob.u16(0x001F).u16(0).u32(4).u16('2').u16('5').u16('6').u16(0);            // "256"
    const ByteVector bytes = std::move(blob).finish();
    // 100 is the blob's place in the stream; errors are reported from it, as the next test shows.
    auto links = readHyperlinkList(StoredBlob{bytes, 100}, 1251);
    ASSERT_TRUE(links.ok()) << links.error().describe();
    ASSERT_EQ(links->size(), 1u);
    EXPECT_EQ(links->front().dwHash, 11);
    EXPECT_EQ(links->front().dwInfo, 4);
    EXPECT_EQ(links->front().address, u"");
    EXPECT_EQ(links->front().location, u"256");
}

TEST(HyperlinkList, MalformedLists) {
    ByteWriter seven;
    seven.u32(7);
    // A count of 7 is not a whole number of links, so the error lies at the blob's start, 40.
    auto sevenValues = readHyperlinkList(StoredBlob{std::move(seven).finish(), 40}, 1251);
    ASSERT_FALSE(sevenValues.ok());
    EXPECT_EQ(sevenValues.error().offset, 40u);

    ByteWriter wrongType;
    // The first value has type 2 where an integer of type 3 is expected, and it is reported at 44,
    // the blob's offset plus the 4-byte count.
    wrongType.u32(6).bytes(typed(0x0002, {0})).zeros(48);
    const ByteVector wrong = std::move(wrongType).finish();
    auto wrongField = readHyperlinkList(StoredBlob{wrong, 40}, 1251);
    ASSERT_FALSE(wrongField.ok());
    EXPECT_EQ(wrongField.error().offset, 44u);
}

}  // namespace
