#include "formats/ppt/PresentationWriter.h"
#include "formats/ppt/RecordTree.h"
#include "formats/ppt/RecordTypes.h"

#include <gtest/gtest.h>

#include <set>

using namespace fg::formats;
using namespace fg::formats::ppt;

namespace {

std::uint16_t type(RecordType t) { return static_cast<std::uint16_t>(t); }

PresentationDocument threeSlides() {
    PresentationDocument document;
    document.title = u"Проверка";
    document.author = u"Автор";
    document.userName = u"Ivan Ivanovich Pet";  // 18 characters
    document.slides = {{u"Первый", u"Строка один\nLine two\r\nтри"}, {u"Second", u""}, {u"", u"Only a body"}};
    return document;
}

struct Written {
    PresentationStreams streams;
    std::vector<RecordNode> records;
};

Written write(const PresentationDocument& document) {
    auto streams = writePresentation(document);
    if (!streams.ok()) throw std::runtime_error(streams.error().describe());
    Written written{std::move(streams).value(), {}};
    auto records = RecordTree::read(written.streams.powerPointDocument);
    if (!records.ok()) throw std::runtime_error(records.error().describe());
    written.records = std::move(records).value();
    return written;
}

std::uint32_t u32At(Bytes body, std::size_t offset) {
    ByteReader in(body);
    EXPECT_TRUE(in.seek(offset).ok());
    auto value = in.u32();
    EXPECT_TRUE(value.ok());
    return value.ok() ? *value : 0;
}

std::u16string charsOf(const RecordNode& atom) {
    std::u16string text;
    ByteReader in(atom.body);
    while (!in.atEnd()) text.push_back(static_cast<char16_t>(*in.u16()));
    return text;
}

// Sums of the paragraph and the character run counts of a style atom, as
// written by this writer: paragraph exceptions carry at most an alignment,
// character exceptions at most style, font, size and colour.
std::pair<std::uint32_t, std::uint32_t> runTotals(const RecordNode& atom, std::size_t textLength) {
    ByteReader in(atom.body);
    std::uint32_t paragraphs = 0;
    while (paragraphs < textLength + 1) {
        paragraphs += *in.u32();
        EXPECT_TRUE(in.skip(2).ok());  // indent level
        std::uint32_t masks = *in.u32();
        EXPECT_EQ(masks & ~0x800u, 0u);
        if (masks & 0x800) {
            EXPECT_TRUE(in.skip(2).ok());
        }
    }
    std::uint32_t characters = 0;
    while (!in.atEnd()) {
        characters += *in.u32();
        std::uint32_t masks = *in.u32();
        EXPECT_EQ(masks & ~0x70017u, 0u);
        std::size_t fields = ((masks & 0x17) ? 2 : 0) + ((masks & 0x10000) ? 2 : 0) + ((masks & 0x20000) ? 2 : 0) +
                             ((masks & 0x40000) ? 4 : 0);
        EXPECT_TRUE(in.skip(fields).ok());
    }
    return {paragraphs, characters};
}

void collectTextboxes(const RecordNode& node, std::vector<const RecordNode*>& out) {
    if (node.header.recType == type(RecordType::OfficeArtClientTextbox)) out.push_back(&node);
    for (const RecordNode& child : node.children) collectTextboxes(child, out);
}

void collectShapeIds(const RecordNode& node, std::vector<std::uint32_t>& out) {
    if (node.header.recType == type(RecordType::OfficeArtFSP)) out.push_back(u32At(node.body, 0));
    for (const RecordNode& child : node.children) collectShapeIds(child, out);
}

const RecordNode* find(const RecordNode& node, RecordType wanted) {
    if (node.header.recType == type(wanted)) return &node;
    for (const RecordNode& child : node.children)
        if (const RecordNode* found = find(child, wanted)) return found;
    return nullptr;
}

}  // namespace

TEST(PresentationWriter, WritesOneFullSaveInTheOrderReadersExpect) {
    Written written = write(threeSlides());
    std::vector<std::uint16_t> order;
    for (const RecordNode& record : written.records) order.push_back(record.header.recType);
    EXPECT_EQ(order, (std::vector<std::uint16_t>{type(RecordType::Document), type(RecordType::MainMaster),
                                                 type(RecordType::Slide), type(RecordType::Slide),
                                                 type(RecordType::Slide), type(RecordType::PersistDirectoryAtom),
                                                 type(RecordType::UserEditAtom)}));

    std::vector<std::uint16_t> documentChildren;
    for (const RecordNode& child : written.records.front().children) documentChildren.push_back(child.header.recType);
    EXPECT_EQ(documentChildren,
              (std::vector<std::uint16_t>{type(RecordType::DocumentAtom), type(RecordType::Environment),
                                          type(RecordType::PPDrawingGroup), type(RecordType::SlideListWithText),
                                          type(RecordType::SlideListWithText), type(RecordType::EndDocumentAtom)}));
    // Masters before slides: readers assign the lists by their order.
    EXPECT_EQ(written.records.front().children[3].header.recInstance, 1);
    EXPECT_EQ(written.records.front().children[4].header.recInstance, 0);
}

TEST(PresentationWriter, PersistDirectoryAndUserEditPointAtTheirRecords) {
    Written written = write(threeSlides());
    const Bytes stream = written.streams.powerPointDocument;
    const RecordNode& directory = written.records[5];
    const RecordNode& userEdit = written.records[6];

    // One run of ids 1..5: document, master, three slides.
    const std::uint32_t entry = u32At(directory.body, 0);
    EXPECT_EQ(entry & 0xFFFFF, 1u);
    ASSERT_EQ(entry >> 20, 5u);
    EXPECT_EQ(directory.body.size(), 4u + 5 * 4);
    const RecordType expected[] = {RecordType::Document, RecordType::MainMaster, RecordType::Slide,
                                   RecordType::Slide, RecordType::Slide};
    for (std::size_t id = 0; id < 5; ++id) {
        auto record = RecordTree::readAt(stream, u32At(directory.body, 4 + 4 * id));
        ASSERT_TRUE(record.ok());
        EXPECT_EQ(record->header.recType, type(expected[id])) << "persist id " << id + 1;
        EXPECT_EQ(record->offset, written.records[id].offset);
    }

    EXPECT_EQ(u32At(userEdit.body, 12), directory.offset);  // offsetPersistDirectory
    EXPECT_EQ(u32At(userEdit.body, 16), 1u);                // docPersistIdRef
    EXPECT_EQ(u32At(userEdit.body, 20), 5u);                // persistIdSeed
    EXPECT_EQ(u32At(userEdit.body, 0), 256u);               // lastSlideIdRef

    // The slide list refers to the slides' persist ids with unique ids.
    const RecordNode* slides = written.records.front().child(type(RecordType::SlideListWithText), 0);
    ASSERT_NE(slides, nullptr);
    std::set<std::uint32_t> slideIds;
    for (std::size_t i = 0; i < slides->children.size(); ++i) {
        EXPECT_EQ(u32At(slides->children[i].body, 0), 3 + i);
        slideIds.insert(u32At(slides->children[i].body, 12));
    }
    EXPECT_EQ(slideIds, (std::set<std::uint32_t>{256, 257, 258}));
}

TEST(PresentationWriter, CurrentUserPointsAtTheUserEdit) {
    Written written = write(threeSlides());
    const ByteVector& currentUser = written.streams.currentUser;
    ASSERT_EQ(currentUser.size(), 86u);  // an 18-character user name
    auto atoms = RecordTree::read(currentUser);
    ASSERT_TRUE(atoms.ok());
    ASSERT_EQ(atoms->size(), 1u);
    const Bytes body = atoms->front().body;
    EXPECT_EQ(u32At(body, 0), 0x14u);
    EXPECT_EQ(u32At(body, 4), 0xE391C05Fu);
    EXPECT_EQ(u32At(body, 8), written.records[6].offset);
    auto userEdit = RecordTree::readAt(written.streams.powerPointDocument, u32At(body, 8));
    ASSERT_TRUE(userEdit.ok());
    EXPECT_EQ(userEdit->header.recType, type(RecordType::UserEditAtom));
}

TEST(PresentationWriter, TextboxesHoldTheTextsWithRunsCoveringOneMore) {
    PresentationDocument document = threeSlides();
    Written written = write(document);
    std::vector<std::u16string> texts;
    for (std::size_t i = 2; i < 5; ++i) {
        std::vector<const RecordNode*> boxes;
        collectTextboxes(written.records[i], boxes);
        for (const RecordNode* box : boxes) {
            const RecordNode* chars = box->child(type(RecordType::TextCharsAtom));
            const RecordNode* style = box->child(type(RecordType::StyleTextPropAtom));
            ASSERT_TRUE(chars && style && box->child(type(RecordType::TextHeaderAtom)));
            texts.push_back(charsOf(*chars));
            auto [paragraphs, characters] = runTotals(*style, texts.back().size());
            EXPECT_EQ(paragraphs, texts.back().size() + 1);
            EXPECT_EQ(characters, texts.back().size() + 1);
        }
    }
    // Empty texts get no box; line ends become paragraph ends.
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Первый", u"Строка один\rLine two\rтри", u"Second", u"Only a body"}));
}

TEST(PresentationWriter, DrawingGroupAccountsForEveryDrawing) {
    Written written = write(threeSlides());
    const RecordNode* block = find(written.records.front(), RecordType::OfficeArtFDGGBlock);
    ASSERT_NE(block, nullptr);
    const std::uint32_t drawings = u32At(block->body, 12);
    ASSERT_EQ(drawings, 4u);  // master and three slides
    EXPECT_EQ(u32At(block->body, 4), drawings + 1);
    EXPECT_EQ(block->body.size(), 16u + 8 * drawings);

    std::uint32_t shapes = 0;
    std::uint32_t highest = 0;
    std::set<std::uint32_t> allIds;
    for (std::size_t i = 1; i < 5; ++i) {
        const RecordNode* fdg = find(written.records[i], RecordType::OfficeArtFDG);
        ASSERT_NE(fdg, nullptr);
        const std::uint32_t dgid = fdg->header.recInstance;
        std::vector<std::uint32_t> ids;
        collectShapeIds(written.records[i], ids);
        EXPECT_EQ(u32At(fdg->body, 0), ids.size());
        for (std::uint32_t id : ids) {
            EXPECT_EQ(id / 1024, dgid);
            EXPECT_TRUE(allIds.insert(id).second) << "shape id " << id << " used twice";
            highest = std::max(highest, id);
        }
        EXPECT_EQ(u32At(fdg->body, 4), *std::max_element(ids.begin(), ids.end()));
        // The cluster of this drawing.
        const std::size_t cluster = 16 + 8 * (dgid - 1);
        EXPECT_EQ(u32At(block->body, cluster), dgid);
        EXPECT_EQ(u32At(block->body, cluster + 4), ids.size());
        shapes += static_cast<std::uint32_t>(ids.size());
    }
    EXPECT_EQ(u32At(block->body, 8), shapes);
    EXPECT_GT(u32At(block->body, 0), highest);
}

TEST(PresentationWriter, RefusesWhatTheFormatCannotHold) {
    const struct {
        const char* name;
        void (*change)(PresentationDocument&);
    } cases[] = {
        {"too many slides", [](PresentationDocument& d) { d.slides.resize(PresentationWriter::kMaxSlides + 1); }},
        {"no fonts", [](PresentationDocument& d) { d.fonts.clear(); }},
        {"font name of 32 characters", [](PresentationDocument& d) { d.fonts[0] = std::u16string(32, u'x'); }},
        {"text too long",
         [](PresentationDocument& d) { d.slides[0].body = std::u16string(PresentationWriter::kMaxTextLength + 1, u'x'); }},
        {"title outside code page 1251", [](PresentationDocument& d) { d.title = u"漢字"; }},
        {"slide title outside code page 1251", [](PresentationDocument& d) { d.slides[1].title = u"€ ok, ✓ not"; }},
        {"user name of 256 characters", [](PresentationDocument& d) { d.userName = std::u16string(256, u'x'); }},
    };
    for (const auto& c : cases) {
        PresentationDocument document = threeSlides();
        c.change(document);
        EXPECT_FALSE(writePresentation(document).ok()) << c.name;
    }
    // The largest document still fits.
    PresentationDocument largest = threeSlides();
    largest.slides.resize(PresentationWriter::kMaxSlides, Slide{u"t", u"b"});
    Written written = write(largest);
    // 4,096 persist objects: the directory splits them into runs of 4,095.
    const RecordNode& directory = written.records[written.records.size() - 2];
    EXPECT_EQ(u32At(directory.body, 0), 1u | 4095u << 20);
    EXPECT_EQ(u32At(directory.body, 4 + 4095 * 4), 4096u | 1u << 20);
}
