/*
 * Builds the PowerPoint binary streams of a FixtureDocument record by record. buildFixture
 * assembles the document container (external objects, drawing group, master and slide lists), then
 * the main master, one slide container per slide and one storage object per embed, and writes them
 * back to back while keeping each one's offset. After them it appends the persist directory and
 * the user edit atom, and makes a current-user record that points at the edit. Every id comes from
 * list positions, so the helpers that compute them must agree with the order of the objects list.
 * compoundFile packs the finished streams into one compound file.
 */
#include "tests/presentation_fixtures/FixtureDocument.h"

#include "formats/cfb/ClassId.h"
#include "formats/cfb/CompoundFileWriter.h"
#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/ExObjectAtoms.h"
#include "formats/ppt/OfficeArtRecords.h"
#include "formats/ppt/Record.h"
#include "formats/ppt/PictureRecords.h"
#include "formats/ppt/SlideAtoms.h"
#include "formats/ppt/TextAtoms.h"
#include "formats/core/Cp1251.h"

#include <stdexcept>

namespace fg::testing {
namespace {

using namespace formats;
using namespace formats::ppt;

constexpr std::uint32_t kDocumentPersistId = 1;
constexpr std::uint32_t kMasterPersistId = 2;
constexpr std::uint32_t kFirstSlidePersistId = 3;
constexpr std::uint32_t kMasterSlideId = 0x80000000;
constexpr std::uint16_t kPngInstance = 0x6E0;
constexpr std::size_t kUidSize = 16;
// String instances inside a hyperlink record: 3 marks the slide location and 1 the web target.
constexpr std::uint16_t kLocation = 3;
constexpr std::uint16_t kTarget = 1;

Record cstring(std::u16string text, std::uint16_t instance) { return toRecord(CString{instance, std::move(text)}); }

// Hyperlink ids are the link index plus one, and clip ids follow all links: with two links, clip 0
// gets id 3.
std::uint32_t linkId(std::size_t link) { return static_cast<std::uint32_t>(link + 1); }
std::uint32_t clipId(const FixtureDocument& document, std::size_t clip) {
    return static_cast<std::uint32_t>(document.links.size() + clip + 1);
}

// Picks the action from the fixture's kind. A Link carries the hyperlink id derived from its
// index. A Media action sets only the action; the clip it plays is named by the ExObjRefAtom that
// shapeRecord adds beside it.
Record interactiveInfo(const FixtureAction& action) {
    InteractiveInfoAtom atom;
    switch (action.kind) {
        case FixtureAction::Kind::Jump:
            atom.action = InteractiveInfoAtom::II_JumpAction;
            atom.jump = action.jump;
            break;
        case FixtureAction::Kind::Link:
            atom.action = InteractiveInfoAtom::II_HyperlinkAction;
            atom.exHyperlinkIdRef = linkId(action.link);
            atom.hyperlinkType = action.hyperlinkType;
            break;
        case FixtureAction::Kind::Media:
            atom.action = InteractiveInfoAtom::II_MediaAction;
            break;
    }
    return Record::container(RecordType::InteractiveInfo, {toRecord(atom)});
}

// Automatic play with order 1; shapeRecord adds this only to a clip that starts with the slide.
Record animationInfo() {
    AnimationInfoAtom atom;
    atom.flags = AnimationInfoAtom::fAutomatic | AnimationInfoAtom::fPlay;
    atom.orderID = 1;
    return Record::container(RecordType::AnimationInfo, {toRecord(atom)});
}

// A shape holds an FSP flagged as having an anchor and a type, a property table with the fill flag
// and, if set, the picture's pib, and a client anchor. Client data appears only for a clip or an
// action, holding in order the object reference, the animation and the interactive info. A text
// box is added only for non-empty text.
Record shapeRecord(const FixtureDocument& document, const FixtureShape& shape, std::uint32_t spid) {
    constexpr std::uint32_t kHaveAnchorAndType = OfficeArtFSP::fHaveAnchor | OfficeArtFSP::fHaveSpt;
    std::vector<OfficeArtFOPTE> properties;
    switch (shape.fill) {
        case FixtureShape::Fill::Filled:
            properties.push_back({opid::fillStyleBooleanProperties, opvalue::filled});
            break;
        case FixtureShape::Fill::Unfilled:
            properties.push_back({opid::fillStyleBooleanProperties, opvalue::unfilled});
            break;
        case FixtureShape::Fill::HitTestedUnfilled:
            properties.push_back({opid::fillStyleBooleanProperties, opvalue::unfilledHitTested});
            break;
    }
    if (shape.picture) properties.push_back({opid::pib, *shape.picture});
    Record container = Record::container(
        RecordType::OfficeArtSpContainer,
        {toRecord(OfficeArtFSP{shape.shapeType, spid, kHaveAnchorAndType}), toRecord(OfficeArtFOPT::of(std::move(properties))),
         toRecord(ClientAnchor{shape.top, shape.left, shape.right, shape.bottom})});
    if (shape.clip || shape.action) {
        Record data = Record::container(RecordType::OfficeArtClientData);
        if (shape.clip) data.add(toRecord(ExObjRefAtom{clipId(document, *shape.clip)}));
        if (shape.clip && shape.clipStartsWithSlide) data.add(animationInfo());
        if (shape.action) data.add(interactiveInfo(*shape.action));
        container.add(std::move(data));
    }
    if (!shape.text.empty())
        container.add(Record::container(RecordType::OfficeArtClientTextbox,
                                        {toRecord(TextHeaderAtom{}), toRecord(TextCharsAtom{shape.text})}));
    return container;
}

// The patriarch group shape takes spid dgid * kShapeIdsPerDrawing, and each shape takes the next
// one. The FDG counts the patriarch too and ends at the last spid: three shapes give a count of 4
// and a last spid of dgid * kShapeIdsPerDrawing + 3.
Record slideRecord(const FixtureDocument& document, const FixtureSlide& slide, std::uint32_t dgid) {
    SlideAtom atom;
    atom.masterIdRef = kMasterSlideId;
    SlideShowSlideInfoAtom show;
    show.slideTime = slide.milliseconds;
    if (slide.hidden) show.flags |= SlideShowSlideInfoAtom::fHidden;
    if (slide.autoAdvance) show.flags |= SlideShowSlideInfoAtom::fAutoAdvance;

    Record group = Record::container(RecordType::OfficeArtSpgrContainer);
    group.add(Record::container(
        RecordType::OfficeArtSpContainer,
        {toRecord(OfficeArtFSPGR{}),
         toRecord(OfficeArtFSP{0, dgid * kShapeIdsPerDrawing, OfficeArtFSP::fGroup | OfficeArtFSP::fPatriarch})}));
    std::uint32_t spid = dgid * kShapeIdsPerDrawing;
    for (const FixtureShape& shape : slide.shapes) group.add(shapeRecord(document, shape, ++spid));
    const auto shapes = static_cast<std::uint32_t>(slide.shapes.size() + 1);
    Record drawing = Record::container(RecordType::OfficeArtDgContainer,
                                       {toRecord(OfficeArtFDG{dgid, shapes, spid}), std::move(group)});
    return Record::container(RecordType::Slide, {toRecord(atom), toRecord(show),
                                                 Record::container(RecordType::PPDrawing, {std::move(drawing)})});
}

// Embedded storages take the persist ids after the slides: with two slides, embed 0 gets 3 + 2 + 0
// = 5. This matches buildFixture pushing them after the slide objects.
std::uint32_t embedPersistId(const FixtureDocument& document, std::size_t embed) {
    return static_cast<std::uint32_t>(kFirstSlidePersistId + document.slides.size() + embed);
}

// The list count covers links, clips and embeds, added in that order so that their ids run on
// without gaps.
Record externalObjects(const FixtureDocument& document) {
    const std::size_t objects = document.links.size() + document.clips.size() + document.embeds.size();
    Record list = Record::container(RecordType::ExObjList, {toRecord(ExObjListAtom{static_cast<std::int32_t>(objects)})});
    for (std::size_t i = 0; i < document.links.size(); ++i) {
        const FixtureLink& link = document.links[i];
        Record record = Record::container(RecordType::ExHyperlink, {toRecord(ExHyperlinkAtom{linkId(i)})});
        // Each string is written only when the link has one, so a slide link carries only a
        // location and a web link only a target.
        if (!link.recordTarget.empty()) record.add(cstring(link.recordTarget, kTarget));
        if (!link.recordLocation.empty()) record.add(cstring(link.recordLocation, kLocation));
        list.add(std::move(record));
    }
    for (std::size_t i = 0; i < document.clips.size(); ++i) {
        const ExMediaAtom media{clipId(document, i), document.clips[i].loop ? ExMediaAtom::fLoop : std::uint16_t{0}};
        list.add(Record::container(
            RecordType::ExMCIMovie,
            {Record::container(RecordType::ExVideoContainer, {toRecord(media), cstring(document.clips[i].path, 0)})}));
    }
    for (std::size_t i = 0; i < document.embeds.size(); ++i) {
        ExOleObjAtom atom;
        // Embed ids follow the clip ids: with two links and one clip, embed 0 gets 4.
        atom.exObjId = static_cast<std::uint32_t>(document.links.size() + document.clips.size() + i + 1);
        atom.persistIdRef = embedPersistId(document, i);
        list.add(Record::container(RecordType::ExOleEmbed,
                                   {toRecord(ExOleEmbedAtom{}), toRecord(atom), cstring(u"Слайд", 1),
                                    cstring(u"PowerPoint.Slide.8", 2), cstring(u"Слайд Microsoft PowerPoint", 3)}));
    }
    return list;
}

// The blip data is a zeroed UID, a tag byte, then a short text, tagged with the PNG instance.
Record pictureRecord() {
    ByteWriter out;
    out.zeros(kUidSize).u8(0xFF /* tag */).text("\x89PNG fixture");
    return Record::atom(RecordType::OfficeArtBlipPNG, std::move(out).finish(), kPngInstance);
}

// The BStore holds one entry of the given size and one reference only when withPicture is set; the
// drawing group itself is always present.
Record drawingGroup(const FixtureDocument& document, std::size_t pictureSize) {
    Record dgg = Record::container(RecordType::OfficeArtDggContainer);
    if (document.withPicture) {
        OfficeArtFBSE fbse;
        fbse.btWin32 = fbse.btMacOS = BlipType::Png;
        fbse.size = static_cast<std::uint32_t>(pictureSize);
        fbse.cRef = 1;
        dgg.add(Record::container(RecordType::OfficeArtBStoreContainer, {toRecord(fbse)}, 1));
    }
    return Record::container(RecordType::PPDrawingGroup, {std::move(dgg)});
}

// A typed 32-bit integer property: type 0x0003, two padding bytes, then the value, 8 bytes in all.
void typedI4(ByteWriter& out, std::int32_t value) { out.u16(0x0003).u16(0).i32(value); }

// The count includes the terminating null, and the padding aligns the end to 4 bytes: "ab" takes 8
// + 6 = 14 bytes, padded to 16.
void typedLpwstr(ByteWriter& out, std::u16string_view text) {
    out.u16(0x001F).u16(0).u32(static_cast<std::uint32_t>(text.size() + 1));
    for (char16_t c : text) out.u16(c);
    out.u16(0).padTo(4);
}

ByteVector hyperlinkBlob(const FixtureDocument& document) {
    ByteWriter out;
    // Six properties per link: the four integers and the two strings written below.
    out.u32(static_cast<std::uint32_t>(document.links.size() * 6));
    for (const FixtureLink& link : document.links) {
        typedI4(out, 0 /* dwHash */);
        typedI4(out, -1 /* dwApp */);
        typedI4(out, 0 /* dwOfficeArt */);
        typedI4(out, 4 /* dwInfo: the shape's own link */);
        typedLpwstr(out, link.address);
        typedLpwstr(out, link.location);
    }
    return std::move(out).finish();
}

// The document summary: a section with its code page, and the
// user-defined section with the dictionary entry and the hyperlink blob.
ByteVector documentSummary(const FixtureDocument& document) {
    // Two sections, per the property set format: the first holds only the code page, and the
    // second holds a dictionary that names the blob property, a code page and the hyperlink blob.
    constexpr std::uint32_t kHyperlinksId = 2;
    const std::string name = "_PID_HLINKS";
    ByteWriter first;
    // 24 bytes: size and count, one id/offset pair pointing at 16, and the typed code page value.
    first.u32(24).u32(1).u32(1 /* PID_CODEPAGE */).u32(16).u16(0x0002).u16(0).i16(1251).u16(0);

    ByteWriter dictionary;
    // Maps property id 2 to its name, with a length that counts the terminating null (12 for the
    // 11 characters).
    dictionary.u32(1).u32(kHyperlinksId).u32(static_cast<std::uint32_t>(name.size() + 1)).text(name).u8(0).padTo(4);
    ByteWriter codePage;
    codePage.u16(0x0002).u16(0).i16(1251).u16(0);
    const ByteVector blob = hyperlinkBlob(document);
    ByteWriter links;
    // A typed blob, type 0x0041, prefixed by its byte length and padded to 4.
    links.u16(0x0041).u16(0).u32(static_cast<std::uint32_t>(blob.size())).bytes(blob).padTo(4);
    // The section starts with its size and count (8 bytes) and three id/offset pairs (24 bytes),
    // so the dictionary starts at 32. Its 24 bytes put the code page at 56 and the blob at 64.
    const std::size_t table = 8 + 3 * 8;
    const std::size_t dictionaryAt = table;
    const std::size_t codePageAt = dictionaryAt + dictionary.size();
    const std::size_t linksAt = codePageAt + codePage.size();
    const std::size_t secondSize = linksAt + links.size();
    ByteWriter second;
    second.u32(static_cast<std::uint32_t>(secondSize)).u32(3);
    second.u32(0).u32(static_cast<std::uint32_t>(dictionaryAt));
    second.u32(1).u32(static_cast<std::uint32_t>(codePageAt));
    second.u32(kHyperlinksId).u32(static_cast<std::uint32_t>(linksAt));
    second.bytes(dictionary.buffer()).bytes(codePage.buffer()).bytes(links.buffer());

    // 28 header bytes plus one 20-byte class id and offset pair per section, so the first section
    // starts at 68.
    constexpr std::size_t kHeader = 28 + 2 * 20;
    ByteWriter out;
    // Byte-order mark, version 0, a system identifier, a zeroed class id and a section count of 2.
    out.u16(0xFFFE).u16(0).u32(0x00020005).zeros(16).u32(2);
    cfb::ClassId::parse("{D5CDD502-2E9C-101B-9397-08002B2CF9AE}")->write(out);
    out.u32(kHeader);
    cfb::ClassId::parse("{D5CDD505-2E9C-101B-9397-08002B2CF9AE}")->write(out);
    // The second section directly follows the first: 68 + 24 = 92.
    out.u32(static_cast<std::uint32_t>(kHeader + first.size()));
    out.bytes(first.buffer()).bytes(second.buffer());
    return std::move(out).finish();
}

}  // namespace

FixtureStreams buildFixture(const FixtureDocument& document) {
    FixtureStreams streams;
    // The picture is built even without withPicture, because the drawing group is given its size
    // either way.
    const Record picture = pictureRecord();
    if (document.withPicture) streams.pictures = picture.encode();

    std::vector<Record> objects;
    Record documentRecord = Record::container(RecordType::Document, {toRecord(DocumentAtom{})});
    // The external object list appears only when there is at least one link, clip or embed.
    if (!document.links.empty() || !document.clips.empty() || !document.embeds.empty())
        documentRecord.add(externalObjects(document));
    documentRecord.add(drawingGroup(document, picture.size()));
    // The master list, instance 1, holds the master's persist id 2 and id kMasterSlideId; the
    // slide list after it has no instance.
    documentRecord.add(Record::container(RecordType::SlideListWithText,
                                         {toRecord(SlidePersistAtom{kMasterPersistId, 0, 0, kMasterSlideId})}, 1));
    Record slideList = Record::container(RecordType::SlideListWithText);
    for (std::size_t i = 0; i < document.slides.size(); ++i) {
        const auto index = static_cast<std::uint32_t>(i);
        slideList.add(toRecord(SlidePersistAtom{kFirstSlidePersistId + index, SlidePersistAtom::kNonOutlineData, 0,
                                                kFixtureFirstSlideId + index}));
    }
    documentRecord.add(std::move(slideList));
    documentRecord.add(Record::atom(RecordType::EndDocumentAtom, {}));
    objects.push_back(std::move(documentRecord));
    // Push order sets the persist ids: document 1, master 2, slides from 3, then the embedded
    // storages.
    objects.push_back(Record::container(RecordType::MainMaster, {toRecord(SlideAtom{})}));
    for (std::size_t i = 0; i < document.slides.size(); ++i)
        objects.push_back(slideRecord(document, document.slides[i], static_cast<std::uint32_t>(i + 2)));
    for (const FixtureEmbed& embed : document.embeds) {
        objects.push_back(toRecord(ExOleObjStg{embed.expandedSize, embed.compressed}));
    }

    // Each offset is taken before its object is written, so offsets[i] belongs to persist id
    // kDocumentPersistId + i.
    std::vector<std::uint32_t> offsets;
    ByteWriter out;
    for (const Record& object : objects) {
        offsets.push_back(static_cast<std::uint32_t>(out.size()));
        object.write(out);
    }
    UserEditAtom edit;
    // The persist directory goes right after the last object. The edit atom follows it, and the
    // current-user record points at the edit's offset.
    edit.offsetPersistDirectory = static_cast<std::uint32_t>(out.size());
    edit.persistIdSeed = static_cast<std::uint32_t>(objects.size());
    toRecord(PersistDirectoryAtom::forConsecutiveIds(kDocumentPersistId, offsets)).write(out);
    const auto editOffset = static_cast<std::uint32_t>(out.size());
    toRecord(edit).write(out);
    streams.document = std::move(out).finish();
    auto currentUser = CurrentUserAtom::forUser(editOffset, u"Tester");
    // The current user or compound file can only fail on a malformed fixture, so the error is
    // thrown instead of returned.
    if (!currentUser.ok()) throw std::logic_error(currentUser.error().describe());
    streams.currentUser = toRecord(*currentUser).encode();
    if (document.withHyperlinkList) streams.documentSummary = documentSummary(document);
    return streams;
}

// Current User and PowerPoint Document are always stored; Pictures and the summary only when they
// have bytes. The summary's stream name starts with the character 0x05.
ByteVector FixtureStreams::compoundFile() const {
    cfb::CompoundFileContents contents;
    contents.rootClsid = *cfb::ClassId::parse("{64818D10-4F9B-11CF-86EA-00AA00B929E8}");
    contents.entries.push_back(cfb::StreamItem{u"Current User", currentUser});
    contents.entries.push_back(cfb::StreamItem{u"PowerPoint Document", document});
    if (!pictures.empty()) contents.entries.push_back(cfb::StreamItem{u"Pictures", pictures});
    if (!documentSummary.empty())
        contents.entries.push_back(cfb::StreamItem{u"\x05" u"DocumentSummaryInformation", documentSummary});
    auto file = cfb::writeCompoundFile(contents);
    if (!file.ok()) throw std::logic_error(file.error().describe());
    return std::move(file).value();
}

FixtureShape fullSlideShape(FixtureShape::Fill fill, std::optional<FixtureAction> action) {
    FixtureShape shape;
    shape.right = 5760;
    shape.bottom = 4320;
    shape.fill = fill;
    shape.action = action;
    return shape;
}

FixtureShape boxShape(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                      std::u16string text, std::optional<FixtureAction> action) {
    FixtureShape shape;
    shape.left = left;
    shape.top = top;
    shape.right = right;
    shape.bottom = bottom;
    shape.text = std::move(text);
    shape.action = action;
    return shape;
}

// Each helper fills only the fields its kind uses and zeroes the rest.
FixtureAction jumpTo(std::uint8_t jump) { return {FixtureAction::Kind::Jump, jump, 0, 0}; }
FixtureAction linkTo(std::size_t link, std::uint8_t hyperlinkType) {
    return {FixtureAction::Kind::Link, 0, link, hyperlinkType};
}
FixtureAction playMedia() { return {FixtureAction::Kind::Media, 0, 0, 0xFF}; }

// The location is "id,number,Слайд number": slide id 257 stated as number 2 gives "257,2,Слайд 2".
// It goes both into the record's location and into the summary's location, and the target and
// address stay empty.
FixtureLink slideLink(std::uint32_t slideId, std::size_t statedNumber) {
    const std::string location = std::to_string(slideId) + "," + std::to_string(statedNumber) + ",Слайд " +
                                 std::to_string(statedNumber);
    auto text = formats::utf8ToUtf16(location);
    return {*text, {}, {}, *text};
}

// A web address goes into the record's target and the summary's address, leaving both locations
// empty.
FixtureLink webLink(std::u16string address) { return {{}, address, address, {}}; }

}  // namespace fg::testing
