/*
 * Builds records in memory, encodes them, and parses the bytes back with RecordTree to check that
 * both sides agree. Record::atom and Record::container make records whose lengths follow from
 * their bodies and children, and encode or write serialises them with an 8-byte header.
 * RecordTree::read and readAt turn a byte stream back into nodes with headers, children and
 * absolute offsets. Further cases check the limits on header fields and that truncated, overlong
 * or too deeply nested streams are refused.
 */
#include "formats/ppt/Record.h"
#include "formats/ppt/RecordTree.h"

#include <gtest/gtest.h>

using namespace fg::formats;
using namespace fg::formats::ppt;

namespace {

// Narrows each int to one byte, so expected encodings can be written as plain number lists.
ByteVector bytesOf(std::initializer_list<int> values) {
    ByteVector out;
    for (int v : values) out.push_back(static_cast<std::byte>(v));
    return out;
}

}  // namespace

TEST(Record, ContainerLengthIsTheSumOfItsChildrenAtEveryLevel) {
    Record inner = Record::container(RecordType::OfficeArtSpContainer,
                                     {Record::atom(RecordType::OfficeArtFSP, ByteVector(8), 202, 2)});
    Record outer = Record::container(RecordType::OfficeArtSpgrContainer, {inner});
    outer.add(Record::atom(RecordType::TextCharsAtom, ByteVector(5)));
    // The FSP atom counts as its 8-byte header plus its 8-byte body, so inner's body is 16. Outer
    // then holds inner (8 + 16 = 24 bytes) plus another 8-byte header and 5 bytes of text, 37 in
    // all, and add must have updated that total after construction.
    EXPECT_EQ(inner.bodyLength(), 16u);
    EXPECT_EQ(outer.bodyLength(), inner.size() + 8 + 5);

    ByteVector encoded = outer.encode();
    ASSERT_EQ(encoded.size(), outer.size());
    auto tree = RecordTree::read(encoded);
    ASSERT_TRUE(tree.ok()) << tree.error().describe();
    ASSERT_EQ(tree->size(), 1u);
    const RecordNode& root = tree->front();
    EXPECT_EQ(root.header.recLen, outer.bodyLength());
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].header.recLen, 16u);
    // Offsets count from the start of the stream: the outer header (8) plus the whole first child
    // (24) puts the second child at 32.
    EXPECT_EQ(root.children[1].offset, 8u + inner.size());
}

TEST(Record, HeaderPacksVersionAndInstanceIntoTheFirstWord) {
    Record atom = Record::atom(RecordType::OfficeArtFOPT, bytesOf({1, 2, 3}), 0xABC, 3);
    ByteVector encoded = atom.encode();
    // The expected bytes carry the instance and version in the first little-endian 16-bit word,
    // then the record type, then a 32-bit body length of 3, then the body.
    EXPECT_EQ(encoded, bytesOf({0xC3, 0xAB, 0x0B, 0xF0, 3, 0, 0, 0, 1, 2, 3}));
    Record container = Record::container(RecordType::SlideListWithText, {}, 1);
    // A container with no children still gets a full header, with a body length of 0.
    EXPECT_EQ(container.encode(), bytesOf({0x1F, 0x00, 0xF0, 0x0F, 0, 0, 0, 0}));
}

TEST(Record, RejectsHeadersTheFormatCannotHold) {
    // An instance of 0x1000 does not fit beside the version in the first word, version 0xF is
    // refused for an atom although the container above encodes with it, and an atom takes no
    // children.
    EXPECT_THROW(Record::atom(RecordType::TextCharsAtom, {}, 0x1000), std::logic_error);
    EXPECT_THROW(Record::atom(RecordType::TextCharsAtom, {}, 0, 0xF), std::logic_error);
    Record atom = Record::atom(RecordType::TextCharsAtom, {});
    EXPECT_THROW(atom.add(Record::atom(RecordType::TextCharsAtom, {})), std::logic_error);
}

TEST(RecordTypes, NamesComeFromTheTable) {
    EXPECT_EQ(recordTypeName(0x03E8), "Document");
    EXPECT_EQ(recordTypeName(0xF00D), "OfficeArtClientTextbox");
    // A type missing from the table gets an empty name rather than an error.
    EXPECT_EQ(recordTypeName(0x1234), "");
}

TEST(RecordTree, RejectsMalformedStreams) {
    const struct {
        const char* name;
        ByteVector stream;
    } cases[] = {
        {"header cut short", bytesOf({0x0F, 0, 0xE8, 3, 0})},
        {"body longer than the stream", bytesOf({0, 0, 0xA0, 0x0F, 4, 0, 0, 0, 1, 2})},
        {"length near 4 GiB", bytesOf({0, 0, 0xA0, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"child overruns its container",
         bytesOf({0x0F, 0, 0xE8, 3, 10, 0, 0, 0, 0, 0, 0xA0, 0x0F, 4, 0, 0, 0, 1, 2})},
        {"child header cut by its container", bytesOf({0x0F, 0, 0xE8, 3, 4, 0, 0, 0, 0, 0, 0xA0, 0x0F})},
    };
    // Every stream must be refused: a header under 8 bytes, a body length past the stream's end or
    // near the 32-bit limit, and children that overrun or are cut off by the length their
    // container declares.
    for (const auto& c : cases) EXPECT_FALSE(RecordTree::read(c.stream).ok()) << c.name;

    // Containers nested deeper than any document nests them.
    Record deep = Record::atom(RecordType::TextCharsAtom, {});
    // The loop wraps the atom in kMaxDepth + 1 containers, so the nesting goes past kMaxDepth.
    for (int i = 0; i <= RecordTree::kMaxDepth; ++i) deep = Record::container(RecordType::Document, {deep});
    EXPECT_FALSE(RecordTree::read(deep.encode()).ok());
}

TEST(RecordTree, ReadsARecordAtAnOffsetWithAbsolutePositions) {
    Record first = Record::atom(RecordType::TextCharsAtom, ByteVector(6));
    Record second = Record::container(RecordType::Slide, {Record::atom(RecordType::SlideAtom, ByteVector(24), 0, 2)});
    ByteWriter out;
    first.write(out);
    second.write(out);
    ByteVector stream = std::move(out).finish();

    // The first record takes 8 + 6 = 14 bytes, so reading at 14 lands on the slide container, and
    // its child is reported at the absolute offset 14 + 8 = 22.
    auto node = RecordTree::readAt(stream, first.size());
    ASSERT_TRUE(node.ok()) << node.error().describe();
    EXPECT_EQ(node->header.recType, static_cast<std::uint16_t>(RecordType::Slide));
    ASSERT_EQ(node->children.size(), 1u);
    EXPECT_EQ(node->children[0].offset, first.size() + 8);
    // An offset past the end of the stream fails rather than yielding an empty node.
    EXPECT_FALSE(RecordTree::readAt(stream, stream.size() + 1).ok());
    EXPECT_FALSE(RecordTree::read(stream, 3).ok());
}
