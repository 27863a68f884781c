// Malformed documents, one fault each: the reader returns an error that
// names the fault and the byte offset where it lies, never a document.

#include "formats/ole/PropertySetReader.h"
#include "formats/ppt/RecordTree.h"
#include "formats/ppt/RecordTypes.h"
#include "formats/ppt/reader/PresentationReader.h"
#include "tests/presentation_fixtures/FixtureDocument.h"

#include <gtest/gtest.h>

#include <functional>

using namespace fg::formats;
using namespace fg::formats::ppt;
using namespace fg::testing;

namespace {

void putU32(ByteVector& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.at(at + static_cast<std::size_t>(i)) = static_cast<std::byte>(value >> (8 * i));
}

std::uint32_t u32At(const ByteVector& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint32_t>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

FixtureStreams twoSlides() {
    FixtureDocument document;
    document.links = {slideLink(257, 2)};
    FixtureSlide slide;
    slide.shapes.push_back(fullSlideShape(FixtureShape::Fill::Filled, linkTo(0)));
    document.slides = {slide, slide};
    return buildFixture(document);
}

std::size_t userEditOffset(const FixtureStreams& streams) { return u32At(streams.currentUser, 8 + 8); }

const RecordNode& firstSlideListEntry(const std::vector<RecordNode>& records) {
    return records.front().child(static_cast<std::uint16_t>(RecordType::SlideListWithText), 0)->children.front();
}

struct Fault {
    const char* name;
    // Breaks the streams; returns the offset the error must name.
    std::function<std::size_t(FixtureStreams&)> apply;
    const char* message;
};

const Fault kFaults[] = {
    {"truncated-record",
     [](FixtureStreams& s) {
         s.document.resize(s.document.size() - 4);
         return userEditOffset(s);
     },
     "claims 28 bytes, 24 left in its stream"},
    {"container-length-past-its-parent",
     [](FixtureStreams& s) {
         auto records = RecordTree::read(s.document);
         const RecordNode& slide = records->at(2);
         const RecordNode& slideAtom = slide.children.front();
         putU32(s.document, slideAtom.offset + 4, static_cast<std::uint32_t>(slide.body.size()));
         return slideAtom.offset;
     },
     "left in its container"},
    {"persist-directory-offset-past-the-stream",
     [](FixtureStreams& s) {
         const std::size_t directory = u32At(s.document, userEditOffset(s) + 8 + 12);
         // Header, the entry's id and count, then the offsets of ids 1, 2, 3.
         const std::size_t slideEntry = directory + 8 + 4 + 2 * 4;
         putU32(s.document, slideEntry, 0x00FFFFFF);
         return slideEntry;
     },
     "lies past the document stream"},
    {"slide-list-pointing-at-a-missing-persist-id",
     [](FixtureStreams& s) {
         auto records = RecordTree::read(s.document);
         const std::size_t entry = firstSlideListEntry(*records).offset;
         putU32(s.document, entry + 8, 999);
         return entry;
     },
     "persist id 999 is missing from the persist directory"},
    {"hyperlink-count-larger-than-the-blob",
     [](FixtureStreams& s) {
         auto set = ole::PropertySetReader::read(s.documentSummary);
         const ole::StoredSection* section = set->section(ole::FMTID_UserDefinedProperties);
         const std::size_t blob = section->findNamed(u"_PID_HLINKS")->value.blob()->offset;
         putU32(s.documentSummary, blob, 6 * 1000);
         return blob;
     },
     "hyperlink list counts 1000 links"},
};

class MalformedPresentation : public ::testing::TestWithParam<Fault> {};

TEST_P(MalformedPresentation, FailsWithTheFaultsOffset) {
    FixtureStreams streams = twoSlides();
    ASSERT_TRUE(reader::PresentationReader::read(
                    {streams.document, streams.currentUser, {}, {}, streams.documentSummary})
                    .ok());
    const std::size_t offset = GetParam().apply(streams);
    auto read = reader::PresentationReader::read({streams.document, streams.currentUser, {}, {}, streams.documentSummary});
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().what.find(GetParam().message), std::string::npos) << read.error().describe();
    EXPECT_EQ(read.error().offset, offset) << read.error().describe();
}

INSTANTIATE_TEST_SUITE_P(Faults, MalformedPresentation, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& fault) {
                             std::string name = fault.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST(MalformedPresentation, CompoundFileWithoutTheDocumentStream) {
    FixtureStreams streams = twoSlides();
    streams.document.clear();
    auto opened = reader::PresentationFile::open(streams.compoundFile());
    ASSERT_FALSE(opened.ok());
}

}  // namespace
