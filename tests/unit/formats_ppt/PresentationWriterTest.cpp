/*
 * Writes the sample document that holds every shape kind and checks the result through the parsed
 * top-level records and the raw streams of `Written`. The helpers `slides`, `shapesOf`, `all` and
 * `atom` pick records out of that tree, and the tests compare what they find against the sample
 * model. The tests cover record order and the Document's children, the persist directory with the
 * user edit and current user offsets, slide show info, shape properties and client data, text
 * style runs, hyperlinks, the picture store, the compressed embedded object, and inputs the writer
 * must refuse. They also cover the largest allowed document and whole-file class ids with
 * repeatable output; each test writes its own copy, so no state is shared between them.
 */
#include "formats/cfb/CompoundFile.h"
#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/ExObjectAtoms.h"
#include "formats/ppt/OfficeArtRecords.h"
#include "formats/ppt/PictureRecords.h"
#include "formats/ppt/PresentationWriter.h"
#include "formats/ppt/RecordTree.h"
#include "formats/ppt/SlideAtoms.h"
#include "formats/ppt/TextAtoms.h"
#include "formats/ppt/Zlib.h"
#include "tests/unit/formats_ppt/SampleDocuments.h"
#include "tests/unit/formats_ppt/WrittenDocument.h"

#include <gtest/gtest.h>

#include <set>

using namespace fg::formats;
using namespace fg::formats::ppt;
namespace samples = fg::tests::ppt;

using namespace fg::tests::ppt;

TEST(PresentationWriter, WritesOneFullSaveInTheOrderReadersExpect) {
    Written written = write(samples::everyShapeKind());
    std::vector<std::uint16_t> order;
    // Collects the type of each top-level record in the order it appears in the stream.
    for (const RecordNode& record : written.records) order.push_back(record.header.recType);
    // The persistent objects come first: the Document, three masters, three slides and the OLE
    // storage. The persist directory and user edit close the stream.
    const std::vector<std::uint16_t> expected{
        type(RecordType::Document), type(RecordType::MainMaster), type(RecordType::Notes), type(RecordType::Handout),
        type(RecordType::Slide),    type(RecordType::Slide),      type(RecordType::Slide), type(RecordType::ExOleObjStg),
        type(RecordType::PersistDirectoryAtom), type(RecordType::UserEditAtom)};
    EXPECT_EQ(order, expected);

    std::vector<std::uint16_t> documentChildren;
    // Only the Document's direct children are listed here; their order is checked exactly,
    // including the two SlideListWithText containers.
    for (const RecordNode& child : written.records.front().children) documentChildren.push_back(child.header.recType);
    EXPECT_EQ(documentChildren,
              (std::vector<std::uint16_t>{type(RecordType::DocumentAtom), type(RecordType::ExObjList),
                                          type(RecordType::Environment), type(RecordType::PPDrawingGroup),
                                          type(RecordType::SlideListWithText), type(RecordType::SlideListWithText),
                                          type(RecordType::EndDocumentAtom)}));
    // Masters before slides: readers assign the lists by their order.
    EXPECT_EQ(written.records.front().children[4].header.recInstance, 1);
    EXPECT_EQ(written.records.front().children[5].header.recInstance, 0);
    // Persist id 1 is the Document and 2 the main master (see the test below), so the notes and
    // handout masters get 3 and 4, matching their positions among the top-level records.
    const DocumentAtom document = atom<DocumentAtom>(written.records.front().child(type(RecordType::DocumentAtom)));
    EXPECT_EQ(document.notesMasterPersistIdRef, 3u);
    EXPECT_EQ(document.handoutMasterPersistIdRef, 4u);
}

TEST(PresentationWriter, PersistDirectoryUserEditAndCurrentUserPointAtTheirRecords) {
    Written written = write(samples::everyShapeKind());
    const Bytes stream = written.streams.powerPointDocument;
    // The directory is the second to last record, just before the UserEditAtom that points at it.
    const RecordNode& directoryNode = written.records[written.records.size() - 2];
    const PersistDirectoryAtom directory = atom<PersistDirectoryAtom>(&directoryNode);
    // All eight persistent objects fall into one run starting at id 1, so offsets[i] belongs to
    // persist id i + 1.
    ASSERT_EQ(directory.rgPersistDirEntry.size(), 1u);
    EXPECT_EQ(directory.rgPersistDirEntry[0].persistId, 1u);
    ASSERT_EQ(directory.rgPersistDirEntry[0].offsets.size(), 8u);
    // The first eight top-level records are the persistent objects in id order: Document 1,
    // masters 2 to 4, slides 5 to 7, OLE storage 8.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(directory.rgPersistDirEntry[0].offsets[i], written.records[i].offset);

    const UserEditAtom edit = atom<UserEditAtom>(&written.records.back());
    EXPECT_EQ(edit.offsetPersistDirectory, directoryNode.offset);
    EXPECT_EQ(edit.docPersistIdRef, 1u);
    // The seed equals the highest persist id in use, 8.
    EXPECT_EQ(edit.persistIdSeed, 8u);
    // This equals the id of the first slide, 256.
    EXPECT_EQ(edit.lastSlideIdRef, 256u);

    // Slide ids from 256, the master's from 0x80000000, persist ids in order.
    const RecordNode* slideList = written.records.front().child(type(RecordType::SlideListWithText), 0);
    ASSERT_NE(slideList, nullptr);
    for (std::size_t i = 0; i < slideList->children.size(); ++i) {
        const SlidePersistAtom slide = atom<SlidePersistAtom>(&slideList->children[i]);
        // Slides follow the four persist ids of the Document and masters, so slide i has id 5 + i
        // and slide id 256 + i.
        EXPECT_EQ(slide.persistIdRef, 5 + i);
        EXPECT_EQ(slide.slideId, 256 + i);
        // The run starts at id 1, so id n sits at offsets[n - 1]; for example, the second slide's
        // id 6 reads offsets[5].
        auto record = RecordTree::readAt(stream, directory.rgPersistDirEntry[0].offsets[slide.persistIdRef - 1]);
        ASSERT_TRUE(record.ok());
        EXPECT_EQ(record->header.recType, type(RecordType::Slide));
    }
    // The list chosen with 1 holds the main master's single persist atom.
    const SlidePersistAtom master =
        atom<SlidePersistAtom>(&written.records.front().child(type(RecordType::SlideListWithText), 1)->children[0]);
    EXPECT_EQ(master.slideId, 0x80000000u);
    EXPECT_EQ(master.persistIdRef, 2u);

    // The current user stream is read as a separate record tree; its first record is the
    // CurrentUserAtom.
    auto currentUser = RecordTree::read(written.streams.currentUser);
    ASSERT_TRUE(currentUser.ok());
    const CurrentUserAtom user = atom<CurrentUserAtom>(&currentUser->front());
    // The current user record points at the UserEditAtom, which is the last record written.
    EXPECT_EQ(user.offsetToCurrentEdit, written.records.back().offset);
    EXPECT_EQ(user.userName, u"Ivan Ivanovich Pet");
    // The stream is 32 bytes plus three bytes for each of the user name's 18 characters.
    EXPECT_EQ(written.streams.currentUser.size(), 32u + 3 * 18);
}

TEST(PresentationWriter, SlidesKeepTheirHiddenFlagsAndOwnAdvance) {
    Written written = write(samples::everyShapeKind());
    struct Expected {
        std::int32_t time;
        std::uint16_t flags;
    };
    // Shown and stays; hidden, 60 s stored with the automatic advance off;
    // automatic after 299 s.
    const Expected expected[] = {{0, 0x0001}, {60000, 0x0005}, {299000, 0x0401}};
    // `slides` returns the Slide records in stream order, one for each model slide.
    const auto slideRecords = slides(written);
    ASSERT_EQ(slideRecords.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto info = atom<SlideShowSlideInfoAtom>(slideRecords[i]->child(type(RecordType::SlideShowSlideInfoAtom)));
        EXPECT_EQ(info.slideTime, expected[i].time) << i;
        EXPECT_EQ(info.flags, expected[i].flags) << i;
        // Every slide is checked for the same transition: effect 0 at speed 2.
        EXPECT_EQ(info.effectType, 0);
        EXPECT_EQ(info.speed, 2);
        const auto scheme = atom<ColorSchemeAtom>(slideRecords[i]->child(type(RecordType::ColorSchemeAtom)));
        // Each slide carries colour scheme 1, whose first colour is white.
        EXPECT_EQ(scheme.scheme, 1);
        EXPECT_EQ(scheme.rgSchemeColor[0], (ColorStruct{0xFF, 0xFF, 0xFF}));
        // Every slide refers to the main master by the master's slide id, 0x80000000.
        EXPECT_EQ(atom<SlideAtom>(slideRecords[i]->child(type(RecordType::SlideAtom))).masterIdRef, 0x80000000u);
    }
}

TEST(PresentationWriter, ShapesCarryTheirTypeFillPictureAndClientData) {
    const model::Presentation document = samples::everyShapeKind();
    Written written = write(document);
    // Looks at the first slide's shapes, which follow the model's shape order one to one.
    const auto shapes = shapesOf(*slides(written)[0]);
    const auto& modelShapes = document.slides[0].shapes;
    ASSERT_EQ(shapes.size(), modelShapes.size());

    // These are the expected shape types for the six model shapes, by position; the last three
    // shapes share one type.
    const std::uint16_t types[] = {1, 202, 193, 75, 75, 75};
    std::set<std::uint32_t> ids;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const OfficeArtFSP fsp = atom<OfficeArtFSP>(shapes[i]->child(type(RecordType::OfficeArtFSP)));
        EXPECT_EQ(fsp.shapeType, types[i]) << i;
        // `insert` returns false for an id already seen, so this fails on any repeated spid within
        // the slide.
        EXPECT_TRUE(ids.insert(fsp.spid).second);
        // The anchor copies the model bounds directly, with no scaling; only the left and bottom
        // edges are compared.
        const ClientAnchor anchor = atom<ClientAnchor>(shapes[i]->child(type(RecordType::OfficeArtClientAnchor)));
        EXPECT_EQ(anchor.left, modelShapes[i].bounds.left);
        EXPECT_EQ(anchor.bottom, modelShapes[i].bounds.bottom);
    }

    // Reads the property table of shape i.
    auto fopt = [&](std::size_t i) { return atom<OfficeArtFOPT>(shapes[i]->child(type(RecordType::OfficeArtFOPT))); };
    EXPECT_EQ(fopt(0).find(opid::fillStyleBooleanProperties)->op, 0x00110001u) << "hit-tested click area";
    EXPECT_EQ(fopt(2).find(opid::fillStyleBooleanProperties)->op, 0x00100010u);
    EXPECT_EQ(fopt(2).find(opid::fillColor)->op, 0x00CECECEu);
    EXPECT_EQ(fopt(2).find(opid::lineStyleBooleanProperties)->op, 0x00080008u);
    // pib counts picture store entries from 1, so the picture shape refers to the second entry.
    EXPECT_EQ(fopt(3).find(opid::pib)->op, 2u);
    // The embedded object: OLE flag, its picture and its object id.
    const OfficeArtFSP object = atom<OfficeArtFSP>(shapes[4]->child(type(RecordType::OfficeArtFSP)));
    EXPECT_EQ(object.flags, 0xA10u);
    // The embedded object's picture is the third store entry.
    EXPECT_EQ(fopt(4).find(opid::pib)->op, 3u);
    // The object id is stored as a shape property and must match the ExObjRefAtom in the shape's
    // client data.
    const std::uint32_t objectId = fopt(4).find(opid::pictureId)->op;
    EXPECT_EQ(atom<ExObjRefAtom>(shapes[4]->child(type(RecordType::OfficeArtClientData))->child(type(RecordType::ExObjRefAtom))).exObjIdRef,
              objectId);

    // The clip: its reference, then its automatic start, then its play action.
    const RecordNode* data = shapes[5]->child(type(RecordType::OfficeArtClientData));
    ASSERT_NE(data, nullptr);
    // Exactly three children, in the order the comment above gives.
    ASSERT_EQ(data->children.size(), 3u);
    EXPECT_EQ(data->children[0].header.recType, type(RecordType::ExObjRefAtom));
    const auto start = atom<AnimationInfoAtom>(data->children[1].child(type(RecordType::AnimationInfoAtom)));
    EXPECT_EQ(start.flags, 0x0104);
    EXPECT_EQ(start.delayTime, 0);
    EXPECT_EQ(start.slideCount, 1);
    const auto play = atom<InteractiveInfoAtom>(data->children[2].child(type(RecordType::InteractiveInfoAtom)));
    EXPECT_EQ(play.action, InteractiveInfoAtom::II_MediaAction);
    EXPECT_EQ(play.hyperlinkType, 0xFF);

    // The clip's entry of the object list: its id, loop flag and path.
    const RecordNode* movie = all(written.records.front(), RecordType::ExMCIMovie).front();
    const RecordNode* video = movie->child(type(RecordType::ExVideoContainer));
    const ExMediaAtom media = atom<ExMediaAtom>(video->child(type(RecordType::ExMediaAtom)));
    // The list entry and the shape's reference share one object id, which is how the clip and its
    // shape are tied together.
    EXPECT_EQ(media.exObjId, atom<ExObjRefAtom>(&data->children[0]).exObjIdRef);
    // Only the loop flag is set, because the sample clip loops.
    EXPECT_EQ(media.flags, ExMediaAtom::fLoop);
    EXPECT_EQ(atom<CString>(video->child(type(RecordType::CString))).text, document.clips[0].path);

    // Every id of the object list lies at or below its seed.
    const auto seed = atom<ExObjListAtom>(all(written.records.front(), RecordType::ExObjListAtom).front()).exObjIdSeed;
    for (const RecordNode* link : all(written.records.front(), RecordType::ExHyperlinkAtom))
        EXPECT_LE(atom<ExHyperlinkAtom>(link).exHyperlinkId, static_cast<std::uint32_t>(seed));
    EXPECT_LE(media.exObjId, static_cast<std::uint32_t>(seed));
}

TEST(PresentationWriter, TextRunsKeepTheirStylesAndCoverTheTextAndOneMore) {
    const model::Presentation document = samples::everyShapeKind();
    Written written = write(document);
    const RecordNode* box = shapesOf(*slides(written)[0])[1]->child(type(RecordType::OfficeArtClientTextbox));
    ASSERT_NE(box, nullptr);
    const TextCharsAtom chars = atom<TextCharsAtom>(box->child(type(RecordType::TextCharsAtom)));
    // \x0B breaks a line inside a paragraph and \r ends one. The first paragraph is 12 + 1 + 9 + 1
    // = 23 characters, and the second is 12 letters.
    EXPECT_EQ(chars.text, u"Bold and red\x0Bnext line\rВторой абзац");
    const RecordNode* styleNode = box->child(type(RecordType::StyleTextPropAtom));
    ByteReader in(styleNode->body);
    // The parser needs the text length to know how many characters the runs must cover.
    auto style = StyleTextPropAtom::read(in, chars.text.size());
    ASSERT_TRUE(style.ok()) << style.error().describe();
    // No bytes may remain after the parsed runs.
    EXPECT_TRUE(in.atEnd());
    // One paragraph run per paragraph. The second run covers 12 letters plus the one extra
    // character the runs carry beyond the text, so its count is 13.
    ASSERT_EQ(style->rgTextPFRun.size(), 2u);
    EXPECT_EQ(style->rgTextPFRun[0].count, 23u);  // the first paragraph and its end
    EXPECT_EQ(style->rgTextPFRun[0].pf.textAlignment, std::optional<std::uint16_t>{0});
    EXPECT_EQ(style->rgTextPFRun[1].pf.textAlignment, std::optional<std::uint16_t>{2});
    ASSERT_EQ(style->rgTextCFRun.size(), 3u);
    // The first character run covers just the four letters of "Bold".
    EXPECT_EQ(style->rgTextCFRun[0].count, 4u);
    EXPECT_EQ(style->rgTextCFRun[0].cf.fontStyle, std::optional<std::uint16_t>{TextCFException::kBold});
    EXPECT_EQ(style->rgTextCFRun[1].cf.fontStyle,
              std::optional<std::uint16_t>{TextCFException::kItalic | TextCFException::kUnderline | TextCFException::kShadow});
    EXPECT_EQ(style->rgTextCFRun[1].cf.color, (std::optional<ColorIndexStruct>{{0xFF, 0, 0, 0xFE}}));
    // The last run switches to font 1 at size 28.
    EXPECT_EQ(style->rgTextCFRun[2].cf.fontRef, std::optional<std::uint16_t>{1});
    EXPECT_EQ(style->rgTextCFRun[2].cf.fontSize, std::optional<std::uint16_t>{28});
}

TEST(PresentationWriter, HyperlinksFollowTheShapesInOrderWithTheirLocations) {
    const model::Presentation document = samples::everyShapeKind();
    Written written = write(document);
    std::vector<std::pair<std::uint32_t, std::u16string>> records;
    for (const RecordNode* link : all(written.records.front(), RecordType::ExHyperlink)) {
        const auto id = atom<ExHyperlinkAtom>(link->child(type(RecordType::ExHyperlinkAtom))).exHyperlinkId;
        const RecordNode* text = link->child(type(RecordType::CString));
        // A hyperlink with no CString counts as empty text, as for the click-area and first-slide
        // jumps.
        records.emplace_back(id, text ? atom<CString>(text).text : u"");
    }
    // In shape order: click area (next), text box (slide 3 by id, stated
    // number 7), button (web), then slide 2's jump to the first slide and
    // its link to slide 1.
    const std::vector<std::u16string> texts{u"", u"258,7,Слайд 7", u"http://example.org/fp-test5.html", u"",
                                            u"256,1,Слайд 1"};
    // There is one hyperlink record for each click action, in the order listed above.
    ASSERT_EQ(records.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(records[i].second, texts[i]) << i;

    // The shapes point at their own hyperlink ids.
    std::vector<std::uint32_t> referenced;
    // Walks slides in order, then their InteractiveInfoAtoms in order. Media plays are skipped
    // because they carry no hyperlink reference.
    for (const RecordNode* slide : slides(written))
        for (const RecordNode* info : all(*slide, RecordType::InteractiveInfoAtom)) {
            const auto atomValue = atom<InteractiveInfoAtom>(info);
            if (atomValue.action != InteractiveInfoAtom::II_MediaAction) referenced.push_back(atomValue.exHyperlinkIdRef);
        }
    ASSERT_EQ(referenced.size(), records.size());
    // Position i of the references must equal the id of hyperlink record i, which proves the
    // records follow shape order.
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(referenced[i], records[i].first);
    // The second interactive atom on the first slide belongs to the text box.
    EXPECT_EQ(atom<InteractiveInfoAtom>(all(*slides(written)[0], RecordType::InteractiveInfoAtom)[1]).flags, 1)
        << "highlight on click";
}

TEST(PresentationWriter, PictureStoreCountsReferencesAndPointsIntoThePictureStream) {
    const model::Presentation document = samples::everyShapeKind();
    Written written = write(document);
    const RecordNode* store = all(written.records.front(), RecordType::OfficeArtBStoreContainer).front();
    // The store's instance field holds its entry count, one entry per model picture, including
    // empty ones.
    ASSERT_EQ(store->header.recInstance, document.pictures.size());
    ASSERT_EQ(store->children.size(), document.pictures.size());
    const std::uint32_t references[] = {0, 3, 1};  // empty slot; icon of three shapes; object picture
    const Bytes pictures = written.streams.pictures;
    std::size_t end = 0;
    for (std::size_t i = 0; i < store->children.size(); ++i) {
        const OfficeArtFBSE entry = atom<OfficeArtFBSE>(&store->children[i]);
        EXPECT_EQ(entry.cRef, references[i]) << i;
        // An empty slot has an entry typed Error and no blip, so nothing is read from the pictures
        // stream for it.
        if (document.pictures[i].format == model::Picture::Format::Empty) {
            EXPECT_EQ(entry.btWin32, BlipType::Error);
            continue;
        }
        // foDelay is the byte offset of this entry's blip record within the pictures stream.
        auto record = RecordTree::readAt(pictures, entry.foDelay);
        ASSERT_TRUE(record.ok());
        // The entry's size counts the record header as well as the body.
        EXPECT_EQ(RecordHeader::kSize + record->body.size(), entry.size);
        ByteReader in(record->body);
        auto blip = OfficeArtBlip::read(in, record->header.recType);
        ASSERT_TRUE(blip.ok());
        EXPECT_EQ(blip->rgbUid, entry.rgbUid);
        if (blip->type == BlipType::Wmf) {
            // cbSave is the stored, compressed length; cbSize is the length once decompressed.
            EXPECT_EQ(blip->metafileHeader.cbSave, blip->data.size());
            // A metafile is stored zlib-compressed without the source's first 22 bytes, so the
            // decompressed bytes must equal the source from byte 22 on.
            auto metafile = zlibDecompress(blip->data, blip->metafileHeader.cbSize);
            ASSERT_TRUE(metafile.ok());
            const ByteVector& original = document.pictures[i].bytes;
            EXPECT_TRUE(std::equal(metafile->begin(), metafile->end(), original.begin() + 22, original.end()));
        } else {
            EXPECT_TRUE(std::equal(blip->data.begin(), blip->data.end(), document.pictures[i].bytes.begin(),
                                   document.pictures[i].bytes.end()));
        }
        // Tracks the farthest blip end; it must reach the stream's end exactly, so no bytes follow
        // the last blip.
        end = std::max<std::size_t>(end, entry.foDelay + entry.size);
    }
    EXPECT_EQ(end, pictures.size());
}

TEST(PresentationWriter, EmbeddedDocumentDecompressesToAOneSlideCompoundFile) {
    const model::Presentation document = samples::everyShapeKind();
    Written written = write(document);
    const RecordNode* embed = all(written.records.front(), RecordType::ExOleEmbed).front();
    // The object atom's persistIdRef leads to the ExOleObjStg record holding the object's data.
    const auto object = atom<ExOleObjAtom>(embed->child(type(RecordType::ExOleObjAtom)));
    std::vector<std::u16string> strings;
    for (const RecordNode* text : all(*embed, RecordType::CString)) strings.push_back(atom<CString>(text).text);
    EXPECT_EQ(strings, (std::vector<std::u16string>{u"Слайд", u"PowerPoint.Slide.8", u"Слайд Microsoft PowerPoint"}));

    const auto directory = atom<PersistDirectoryAtom>(&written.records[written.records.size() - 2]);
    // The single run starts at id 1, so the object's persist id n is found at offsets[n - 1].
    auto storage = RecordTree::readAt(written.streams.powerPointDocument,
                                      directory.rgPersistDirEntry[0].offsets[object.persistIdRef - 1]);
    ASSERT_TRUE(storage.ok());
    const ExOleObjStg stored = atom<ExOleObjStg>(&*storage);
    // Instance 1 goes with compressed content, which the next steps decompress.
    EXPECT_EQ(storage->header.recInstance, 1);
    // The decompressed size stored in the record sets the expected output length.
    auto file = zlibDecompress(stored.compressed, stored.decompressedSize);
    ASSERT_TRUE(file.ok()) << file.error().describe();
    auto compound = cfb::CompoundFile::open(*file);
    ASSERT_TRUE(compound.ok()) << compound.error().describe();
    // The embedded data is a compound file whose root carries the class id of a single-slide
    // document.
    EXPECT_EQ(compound->root().clsid, CLSID_PowerPointSlide8);
}

TEST(PresentationWriter, RefusesWhatTheFormatCannotHold) {
    using Change = void (*)(model::Presentation&);
    const struct {
        const char* name;
        Change change;
    } cases[] = {
        {"too many slides", [](model::Presentation& d) { d.slides.resize(PresentationWriter::kMaxSlides + 1); }},
        {"no fonts", [](model::Presentation& d) { d.fonts.clear(); }},
        {"font name of 32 characters", [](model::Presentation& d) { d.fonts[0] = std::u16string(32, u'x'); }},
        {"font index out of range", [](model::Presentation& d) { d.slides[0].shapes[1].text.paragraphs[0].runs[0].style.font = 2; }},
        {"text too long",
         [](model::Presentation& d) {
             // One character over the writer's text limit.
             d.slides[0].shapes[1].text = model::plainText(std::u16string(PresentationWriter::kMaxTextLength + 1, u'x'));
         }},
        {"paragraph break inside a run",
         [](model::Presentation& d) { d.slides[0].shapes[1].text = model::plainText(u"one\ntwo"); }},
        {"target slide out of range", [](model::Presentation& d) { d.slides[0].shapes[0].action = model::ClickAction::toSlide(3); }},
        {"picture index out of range", [](model::Presentation& d) { d.slides[0].shapes[3].picture = 3; }},
        {"picture in an empty slot", [](model::Presentation& d) { d.slides[0].shapes[3].picture = 0; }},
        {"clip index out of range", [](model::Presentation& d) { d.slides[0].shapes[5].clip = 1; }},
        {"object index out of range", [](model::Presentation& d) { d.slides[0].shapes[4].object = 1; }},
        {"metafile without its header", [](model::Presentation& d) { d.pictures[2].bytes.resize(10); }},
        {"title outside code page 1251", [](model::Presentation& d) { d.properties.title = u"漢字"; }},
        {"slide title outside code page 1251", [](model::Presentation& d) { d.slides[1].title = u"€ ok, ✓ not"; }},
        {"user name of 256 characters", [](model::Presentation& d) { d.properties.userName = std::u16string(256, u'x'); }},
        {"too many shapes",
         [](model::Presentation& d) { d.slides[2].shapes.resize(PresentationWriter::kMaxShapesPerSlide + 1); }},
    };
    // Each case starts from a fresh sample and makes one change, so a failure can come only from
    // that change.
    for (const auto& c : cases) {
        model::Presentation document = samples::everyShapeKind();
        c.change(document);
        EXPECT_FALSE(writePresentation(document).ok()) << c.name;
    }
}

TEST(PresentationWriter, TheLargestDocumentStillFitsWithItsDirectorySplit) {
    model::Presentation largest = samples::everyShapeKind();
    // Grows the sample to the slide limit and fills the last slide to the shape limit, the largest
    // document the writer accepts.
    largest.slides.resize(PresentationWriter::kMaxSlides);
    largest.slides.back().shapes.resize(PresentationWriter::kMaxShapesPerSlide);
    Written written = write(largest);
    // 4,097 persist objects: the directory splits them into runs of 4,095.
    const auto directory = atom<PersistDirectoryAtom>(&written.records[written.records.size() - 2]);
    ASSERT_EQ(directory.rgPersistDirEntry.size(), 2u);
    // The second run starts right after the first: 1 + 4,095 = 4096.
    EXPECT_EQ(directory.rgPersistDirEntry[1].persistId, 4096u);
    // The remaining 4,097 − 4,095 = 2 objects go in the second run.
    EXPECT_EQ(directory.rgPersistDirEntry[1].offsets.size(), 4097u - 4095u);
    const auto block = atom<OfficeArtFDGGBlock>(all(written.records.front(), RecordType::OfficeArtFDGGBlock).front());
    // Checks the drawing count saved in the drawing group.
    EXPECT_EQ(block.cdgSaved, 4095u);
    // With the last slide at the shape limit, the last cluster reports 1024 as its current shape
    // id.
    EXPECT_EQ(block.clusters.back().cspidCur, 1024u);
}

TEST(PresentationWriter, WholeFileCarriesTheClassOfItsRoot) {
    // Writes the whole file once for each document class and checks that the compound file's root
    // class id matches that class.
    for (DocumentClass documentClass : {DocumentClass::Show, DocumentClass::Slide}) {
        auto file = writePresentationFile(samples::everyShapeKind(), documentClass);
        ASSERT_TRUE(file.ok()) << file.error().describe();
        auto compound = cfb::CompoundFile::open(*file);
        ASSERT_TRUE(compound.ok());
        EXPECT_EQ(compound->root().clsid, classIdOf(documentClass));
    }
    // Two writes give the same bytes.
    EXPECT_EQ(*writePresentationFile(samples::everyShapeKind(), DocumentClass::Show),
              *writePresentationFile(samples::everyShapeKind(), DocumentClass::Show));
}
