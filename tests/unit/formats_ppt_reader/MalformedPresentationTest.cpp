// Malformed documents, one fault each: the reader returns an error that
// names the fault and the byte offset where it lies, never a document.

#include "formats/ole/PropertySetReader.h"
#include "formats/ppt/PresentationWriter.h"
#include "formats/ppt/RecordTree.h"
#include "formats/ppt/RecordTypes.h"
#include "formats/ppt/ShowAtoms.h"
#include "formats/ppt/SlideAtoms.h"
#include "formats/ppt/reader/PresentationReader.h"
#include "tests/presentation_fixtures/FixtureDocument.h"
#include "tests/unit/formats_ppt/SampleDocuments.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace fg::formats;
using namespace fg::formats::ppt;
using namespace fg::testing;

namespace {

// Stores value little-endian in the four bytes from at, low byte first: 0x00FFFFFF becomes FF FF
// FF 00.
void putU32(ByteVector& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.at(at + static_cast<std::size_t>(i)) = static_cast<std::byte>(value >> (8 * i));
}

std::uint32_t u32At(const ByteVector& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Builds the value from byte 3 down to byte 0, so byte 0 ends up in the low eight bits, the
    // inverse of putU32.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint32_t>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

// Two identical slides, each holding one filled full-slide shape that links to the document's only
// link; any Fault that names no other document uses this one.
FixtureStreams twoSlides() {
    FixtureDocument document;
    document.links = {slideLink(257, 2)};
    FixtureSlide slide;
    slide.shapes.push_back(fullSlideShape(FixtureShape::Fill::Filled, linkTo(0)));
    document.slides = {slide, slide};
    return buildFixture(document);
}

// The writer's document with two sounds, a transition that plays one of
// them and a notes page.
FixtureStreams soundsAndNotes() {
    // Throws rather than asserting, so it can stand as a Fault's plain document function; each
    // stream is moved out of the writer's result into FixtureStreams.
    auto written = PresentationWriter::write(fg::tests::ppt::seasonalFeatures());
    if (!written.ok()) throw std::runtime_error(written.error().describe());
    return {std::move(written->powerPointDocument), std::move(written->currentUser), std::move(written->pictures),
            std::move(written->documentSummaryInformation)};
}

// Called only on streams that have not been broken yet, before a fault's bytes are changed.
std::vector<RecordNode> recordsOf(const FixtureStreams& s) { return RecordTree::read(s.document).value(); }

// Throws instead of returning null, so the fault lambdas can chain look-ups; instance -1 is passed
// through to RecordNode::child unchanged.
const RecordNode& child(const RecordNode& parent, RecordType type, int instance = -1) {
    const RecordNode* found = parent.child(static_cast<std::uint16_t>(type), instance);
    if (!found) throw std::runtime_error("the written document lacks an expected record");
    return *found;
}

const RecordNode& sound(const std::vector<RecordNode>& records, std::size_t which) {
    // The child index is 1 + which, so the collection's first child is skipped and which 0 names
    // its first sound.
    return child(records.front(), RecordType::SoundCollection).children.at(1 + which);
}

// The first notes page's NotesAtom; the notes master's names no slide.
const RecordNode& notesPageAtom(const std::vector<RecordNode>& records) {
    for (const RecordNode& record : records) {
        if (record.header.recType != static_cast<std::uint16_t>(RecordType::Notes)) continue;
        const RecordNode& atom = child(record, RecordType::NotesAtom);
        // A NotesAtom whose slideIdRef is 0 names no slide and is skipped, so only a real notes
        // page is returned.
        if (readAtom<NotesAtom>(atom).value().slideIdRef != 0) return atom;
    }
    throw std::runtime_error("the written document has no notes page");
}

// Takes the 32-bit value at byte 16 of the current-user stream as the offset of the user-edit
// record in the document stream.
std::size_t userEditOffset(const FixtureStreams& streams) { return u32At(streams.currentUser, 8 + 8); }

const RecordNode& firstSlideListEntry(const std::vector<RecordNode>& records) {
    // Takes the first child of the instance-0 slide list; the result of child() is used without a
    // null check.
    return records.front().child(static_cast<std::uint16_t>(RecordType::SlideListWithText), 0)->children.front();
}

// One test case: the fault's name, the edit that breaks the streams, and text the error must
// contain.
struct Fault {
    const char* name;
    // Breaks the streams; returns the offset the error must name.
    std::function<std::size_t(FixtureStreams&)> apply;
    // Matched as a substring of the error's what, not as the whole message.
    const char* message;
    // Chooses the streams each fault starts from; faults that leave it out use twoSlides.
    FixtureStreams (*document)() = twoSlides;
};

const Fault kFaults[] = {
    {"truncated-record",
     [](FixtureStreams& s) {
         // Cutting the last four bytes shortens the final record, which the expected offset places
         // at the user-edit record: it claims 28 bytes with only 24 left.
         s.document.resize(s.document.size() - 4);
         return userEditOffset(s);
     },
     "claims 28 bytes, 24 left in its stream"},
    {"container-length-past-its-parent",
     [](FixtureStreams& s) {
         auto records = RecordTree::read(s.document);
         // The third top-level record is taken as a slide, and its first child as the slide atom.
         const RecordNode& slide = records->at(2);
         const RecordNode& slideAtom = slide.children.front();
         // The atom's length becomes the slide's whole body length, but the atom's own 8-byte
         // header already sits inside that body, so it claims 8 bytes more than the container has
         // left.
         putU32(s.document, slideAtom.offset + 4, static_cast<std::uint32_t>(slide.body.size()));
         return slideAtom.offset;
     },
     "left in its container"},
    {"persist-directory-offset-past-the-stream",
     [](FixtureStreams& s) {
         // The directory offset is the user-edit field at 12 bytes past that record's 8-byte
         // header.
         const std::size_t directory = u32At(s.document, userEditOffset(s) + 8 + 12);
         // Header, the entry's id and count, then the offsets of ids 1, 2, 3.
         const std::size_t slideEntry = directory + 8 + 4 + 2 * 4;
         // 0x00FFFFFF is about 16 MB, well past the end of a two-slide document stream.
         putU32(s.document, slideEntry, 0x00FFFFFF);
         return slideEntry;
     },
     "lies past the document stream"},
    {"slide-list-pointing-at-a-missing-persist-id",
     [](FixtureStreams& s) {
         auto records = RecordTree::read(s.document);
         const std::size_t entry = firstSlideListEntry(*records).offset;
         // The field right after the entry's 8-byte header becomes 999, which no persist directory
         // entry holds.
         putU32(s.document, entry + 8, 999);
         return entry;
     },
     "persist id 999 is missing from the persist directory"},
    {"hyperlink-count-larger-than-the-blob",
     [](FixtureStreams& s) {
         auto set = ole::PropertySetReader::read(s.documentSummary);
         const ole::StoredSection* section = set->section(ole::FMTID_UserDefinedProperties);
         // The blob's offset is where its count field starts, so the fault's offset is the count
         // itself.
         const std::size_t blob = section->findNamed(u"_PID_HLINKS")->value.blob()->offset;
         // The stored value 6000 is what the reader reports as 1000 links.
         putU32(s.documentSummary, blob, 6 * 1000);
         return blob;
     },
     "hyperlink list counts 1000 links"},
    {"sound-data-longer-than-its-sound",
     [](FixtureStreams& s) {
         const std::vector<RecordNode> records = recordsOf(s);
         const RecordNode& data = child(sound(records, 0), RecordType::SoundData);
         // One byte more than the data's actual body, so the record runs past its sound container.
         putU32(s.document, data.offset + 4, static_cast<std::uint32_t>(data.body.size() + 1));
         return data.offset;
     },
     "left in its container", soundsAndNotes},
    {"sound-number-not-decimal",
     [](FixtureStreams& s) {
         const std::vector<RecordNode> records = recordsOf(s);
         const RecordNode& number = child(sound(records, 1), RecordType::CString, SoundStrings::kNumber);
         // Only the first byte of the number's body changes, which is enough to make it no longer
         // decimal.
         s.document.at(number.offset + 8) = std::byte{'x'};
         return number.offset;
     },
     "sound number is no decimal number", soundsAndNotes},
    {"sound-number-beyond-32-bits",
     [](FixtureStreams& s) {
         // The name's twelve characters become the number 2^32 and take the
         // number's place; the number takes the name's.
         const std::vector<RecordNode> records = recordsOf(s);
         const RecordNode& second = sound(records, 1);
         const RecordNode& name = child(second, RecordType::CString, SoundStrings::kName);
         const std::string digits = "004294967296";
         for (std::size_t i = 0; i < digits.size(); ++i) {
             // Each digit is written as a two-byte character, low byte first with a zero high
             // byte, so the twelve digits fill the twelve-character name.
             s.document.at(name.offset + 8 + 2 * i) = static_cast<std::byte>(digits[i]);
             s.document.at(name.offset + 8 + 2 * i + 1) = std::byte{0};
         }
         // The first header byte keeps the version in its low four bits and the instance's low
         // four bits above them, so kNumber << 4 relabels the name as the number; the old number's
         // instance drops to 0.
         s.document.at(name.offset) = static_cast<std::byte>(SoundStrings::kNumber << 4);
         s.document.at(child(second, RecordType::CString, SoundStrings::kNumber).offset) = std::byte{0};
         return name.offset;
     },
     "sound number is no decimal number", soundsAndNotes},
    {"two-sounds-of-one-number",
     [](FixtureStreams& s) {
         const std::vector<RecordNode> records = recordsOf(s);
         const RecordNode& second = sound(records, 1);
         // The second sound's number gets the first character '2', so both sounds claim number 2;
         // the error names the second container, where the duplicate appears.
         s.document.at(child(second, RecordType::CString, SoundStrings::kNumber).offset + 8) = std::byte{'2'};
         return second.offset;
     },
     "two sounds of the number 2", soundsAndNotes},
    {"transition-playing-a-sound-the-collection-lacks",
     [](FixtureStreams& s) {
         const std::vector<RecordNode> records = recordsOf(s);
         // The sixth top-level record is taken as the slide whose transition plays a sound; the
         // field 4 bytes into the info atom's body becomes 7, which no sound in the collection
         // carries.
         const RecordNode& photo = records.at(5);
         const RecordNode& info = child(photo, RecordType::SlideShowSlideInfoAtom);
         putU32(s.document, info.offset + 8 + 4, 7);
         return info.offset;
     },
     "transition plays sound 7, which the collection lacks", soundsAndNotes},
    {"notes-atom-too-short",
     [](FixtureStreams& s) {
         // The atom keeps no field; its eight bytes become an empty record.
         const std::vector<RecordNode> records = recordsOf(s);
         const RecordNode& atom = notesPageAtom(records);
         // With the length set to 0 and the next eight bytes zeroed, the reader finds an empty
         // atom; the expected offset is its body start, where 4 bytes are needed and none remain.
         putU32(s.document, atom.offset + 4, 0);
         putU32(s.document, atom.offset + 8, 0);
         putU32(s.document, atom.offset + 12, 0);
         return atom.offset + 8;
     },
     "needs 4 bytes, 0 left", soundsAndNotes},
    {"notes-page-of-a-slide-the-list-lacks",
     [](FixtureStreams& s) {
         const std::vector<RecordNode> records = recordsOf(s);
         const RecordNode& atom = notesPageAtom(records);
         // The atom's slide reference becomes 999, which no slide list entry carries.
         putU32(s.document, atom.offset + 8, 999);
         return atom.offset;
     },
     "notes page of slide 999, which the slide list lacks", soundsAndNotes},
};

class MalformedPresentation : public ::testing::TestWithParam<Fault> {};

TEST_P(MalformedPresentation, FailsWithTheFaultsOffset) {
    FixtureStreams streams = GetParam().document();
    // The lambda captures streams by reference, so the second read sees the bytes apply changed;
    // the fourth stream is passed empty.
    const auto read = [&streams] {
        return reader::PresentationReader::read(
            {streams.document, streams.currentUser, streams.pictures, {}, streams.documentSummary});
    };
    const auto whole = read();
    // The unbroken document must read first, so any later error comes from the one fault and not
    // from the fixture.
    ASSERT_TRUE(whole.ok()) << whole.error().describe();
    const std::size_t offset = GetParam().apply(streams);
    const auto broken = read();
    ASSERT_FALSE(broken.ok());
    EXPECT_NE(broken.error().what.find(GetParam().message), std::string::npos) << broken.error().describe();
    EXPECT_EQ(broken.error().offset, offset) << broken.error().describe();
}

INSTANTIATE_TEST_SUITE_P(Faults, MalformedPresentation, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& fault) {
                             // Test names may hold only letters, digits and underscores, so each
                             // hyphen becomes an underscore.
                             std::string name = fault.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST(MalformedPresentation, CompoundFileWithoutTheDocumentStream) {
    FixtureStreams streams = twoSlides();
    // Only the outcome is checked here; no message or offset is compared.
    streams.document.clear();
    auto opened = reader::PresentationFile::open(streams.compoundFile());
    ASSERT_FALSE(opened.ok());
}

}  // namespace
