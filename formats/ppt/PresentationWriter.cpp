#include "formats/ppt/PresentationWriter.h"

#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/DocumentProperties.h"
#include "formats/ppt/OfficeArtRecords.h"
#include "formats/ppt/SlideAtoms.h"
#include "formats/ppt/SlideDrawing.h"
#include "formats/ppt/TextAtoms.h"

#include <limits>
#include <string>

namespace fg::formats::ppt {
namespace {

constexpr std::uint32_t kMasterDrawingId = 1;
constexpr std::uint16_t kSlideListInstance = 0;
constexpr std::uint16_t kMasterListInstance = 1;
constexpr std::uint16_t kTextFont = 0;

// Scheme entries used by the text styles.
constexpr std::uint8_t kSchemeText = 1;
constexpr std::uint8_t kSchemeTitleText = 3;

// Where a slide's two text boxes stand, in master units on a 10 x 7.5 in slide.
constexpr ClientAnchor kTitleAnchor{288, 576, 5184, 1152};
constexpr ClientAnchor kBodyAnchor{1296, 576, 5184, 3888};

std::uint8_t pitchAndFamily(std::u16string_view face) {
    constexpr std::uint8_t variablePitch = 0x02;
    constexpr std::uint8_t roman = 0x10;
    constexpr std::uint8_t swiss = 0x20;
    constexpr std::uint8_t script = 0x40;
    if (face == u"Times New Roman") return roman | variablePitch;
    if (face == u"Tahoma") return swiss | variablePitch;
    if (face == u"Comic Sans MS") return script | variablePitch;
    return variablePitch;
}

TextMasterStyleLevel masterStyle(std::uint16_t alignment, std::uint16_t size, std::uint8_t schemeColor) {
    TextMasterStyleLevel level;
    level.pf.textAlignment = alignment;
    level.cf.fontStyle = 0;
    level.cf.fontRef = kTextFont;
    level.cf.fontSize = size;
    level.cf.color = ColorIndexStruct{0, 0, 0, schemeColor};
    return level;
}

Status validate(const PresentationDocument& document) {
    if (document.slides.size() > PresentationWriter::kMaxSlides)
        return Error{"more than " + std::to_string(PresentationWriter::kMaxSlides) + " slides", 0};
    if (document.fonts.empty() || document.fonts.size() > PresentationWriter::kMaxFonts)
        return Error{"a presentation needs one to 4095 fonts", 0};
    for (const std::u16string& font : document.fonts)
        if (font.empty() || font.size() >= FontEntityAtom::kFaceNameChars)
            return Error{"font face names have 1 to 31 characters", 0};
    for (std::size_t i = 0; i < document.slides.size(); ++i) {
        const Slide& slide = document.slides[i];
        if (slide.title.size() > PresentationWriter::kMaxTextLength ||
            slide.body.size() > PresentationWriter::kMaxTextLength)
            return Error{"text of slide " + std::to_string(i + 1) + " is too long", 0};
    }
    return success();
}

Record environment(const PresentationDocument& document) {
    Record fonts = Record::container(RecordType::FontCollection);
    for (std::size_t i = 0; i < document.fonts.size(); ++i) {
        FontEntityAtom font;
        font.lfFaceName = document.fonts[i];
        font.lfPitchAndFamily = pitchAndFamily(font.lfFaceName);
        fonts.add(font.record(static_cast<std::uint16_t>(i)));
    }
    return Record::container(RecordType::Environment,
                             {std::move(fonts), txMasterStyleAtom(TextType::Other, {masterStyle(TextPFException::kAlignLeft, 18, kSchemeText)})});
}

Record drawingGroup(const std::vector<const SlideDrawing*>& drawings) {
    OfficeArtFDGGBlock block;
    for (const SlideDrawing* drawing : drawings) {
        // The cluster's count is one more than the last id used in it,
        // counted from the cluster's start.
        block.clusters.push_back({drawing->dgid(), drawing->shapeCount()});
        block.cspSaved += drawing->shapeCount();
        block.spidMax = drawing->lastShapeId() + 1;
    }
    block.cdgSaved = static_cast<std::uint32_t>(drawings.size());
    Record defaults = officeArtFOPT({{opid::fillColor, opvalue::schemeColor(4)},
                                     {opid::fillBackColor, opvalue::schemeColor(0)},
                                     {opid::lineColor, opvalue::schemeColor(1)}});
    Record container = Record::container(RecordType::OfficeArtDggContainer, {block.record(), std::move(defaults)});
    return Record::container(RecordType::PPDrawingGroup, {std::move(container)});
}

Record slideList(std::uint16_t instance, std::vector<SlidePersistAtom> atoms) {
    Record list = Record::container(RecordType::SlideListWithText, {}, instance);
    for (const SlidePersistAtom& atom : atoms) list.add(atom.record());
    return list;
}

Record mainMaster(const SlideDrawing& drawing) {
    SlideAtom atom;
    atom.geom = SlideAtom::SL_TitleBody;
    Record master = Record::container(RecordType::MainMaster, {atom.record()});
    master.add(txMasterStyleAtom(TextType::Title, {masterStyle(TextPFException::kAlignCenter, 44, kSchemeTitleText)}));
    master.add(txMasterStyleAtom(TextType::Body, {masterStyle(TextPFException::kAlignLeft, 32, kSchemeText)}));
    master.add(txMasterStyleAtom(TextType::Notes, {masterStyle(TextPFException::kAlignLeft, 12, kSchemeText)}));
    master.add(txMasterStyleAtom(TextType::CenterBody, {masterStyle(TextPFException::kAlignCenter, 32, kSchemeText)}));
    master.add(txMasterStyleAtom(TextType::CenterTitle, {masterStyle(TextPFException::kAlignCenter, 44, kSchemeTitleText)}));
    master.add(txMasterStyleAtom(TextType::HalfBody, {masterStyle(TextPFException::kAlignLeft, 28, kSchemeText)}));
    master.add(txMasterStyleAtom(TextType::QuarterBody, {masterStyle(TextPFException::kAlignLeft, 24, kSchemeText)}));
    master.add(drawing.record());
    master.add(ColorSchemeAtom{}.record());
    return master;
}

SlideDrawing slideDrawing(const Slide& slide, std::uint32_t dgid) {
    SlideDrawing drawing(dgid);
    if (!slide.title.empty()) {
        TextBoxStyle style;
        style.paragraph.textAlignment = TextPFException::kAlignCenter;
        style.character.fontStyle = TextCFException::kBold;
        style.character.fontRef = kTextFont;
        style.character.fontSize = 36;
        drawing.addTextBox(kTitleAnchor, toSlideText(slide.title), style);
    }
    if (!slide.body.empty()) {
        TextBoxStyle style;
        style.paragraph.textAlignment = TextPFException::kAlignLeft;
        style.character.fontRef = kTextFont;
        style.character.fontSize = 24;
        drawing.addTextBox(kBodyAnchor, toSlideText(slide.body), style);
    }
    return drawing;
}

Record slideRecord(const SlideDrawing& drawing) {
    SlideAtom atom;
    atom.geom = SlideAtom::SL_Blank;
    atom.masterIdRef = PresentationWriter::kMainMasterSlideId;
    atom.slideFlags = SlideAtom::fMasterObjects | SlideAtom::fMasterScheme | SlideAtom::fMasterBackground;
    return Record::container(RecordType::Slide, {atom.record(), SlideShowSlideInfoAtom{}.record(), drawing.record(),
                                                 ColorSchemeAtom{}.record()});
}

}  // namespace

Result<PresentationStreams> PresentationWriter::write(const PresentationDocument& document) {
    FG_CHECK(validate(document));

    SlideDrawing masterDrawing(kMasterDrawingId);
    masterDrawing.setBackground();
    std::vector<SlideDrawing> slideDrawings;
    for (std::size_t i = 0; i < document.slides.size(); ++i)
        slideDrawings.push_back(slideDrawing(document.slides[i], kMasterDrawingId + 1 + static_cast<std::uint32_t>(i)));

    std::vector<const SlideDrawing*> drawings{&masterDrawing};
    std::vector<SlidePersistAtom> slideAtoms;
    for (std::size_t i = 0; i < slideDrawings.size(); ++i) {
        drawings.push_back(&slideDrawings[i]);
        const auto index = static_cast<std::uint32_t>(i);
        slideAtoms.push_back({kFirstSlidePersistId + index, SlidePersistAtom::kNonOutlineData, 0, kFirstSlideId + index});
    }

    // The persist objects in stream order: document, master, slides.
    std::vector<Record> persistObjects;
    Record documentRecord = Record::container(RecordType::Document, {DocumentAtom{}.record(), environment(document),
                                                                     drawingGroup(drawings)});
    documentRecord.add(slideList(kMasterListInstance, {{kMainMasterPersistId, 0, 0, kMainMasterSlideId}}));
    if (!slideAtoms.empty()) documentRecord.add(slideList(kSlideListInstance, std::move(slideAtoms)));
    documentRecord.add(Record::atom(RecordType::EndDocumentAtom, {}));
    persistObjects.push_back(std::move(documentRecord));
    persistObjects.push_back(mainMaster(masterDrawing));
    for (const SlideDrawing& drawing : slideDrawings) persistObjects.push_back(slideRecord(drawing));

    std::vector<std::uint32_t> offsets;
    std::size_t position = 0;
    for (const Record& object : persistObjects) {
        offsets.push_back(static_cast<std::uint32_t>(position));
        position += object.size();
        if (position > std::numeric_limits<std::uint32_t>::max()) return Error{"document stream exceeds 4 GiB", 0};
    }
    Record persistDirectory = persistDirectoryAtom(persistDirectoryEntries(kDocumentPersistId, offsets));
    UserEditAtom edit;
    edit.lastSlideIdRef = document.slides.empty() ? 0 : kFirstSlideId;
    edit.offsetPersistDirectory = static_cast<std::uint32_t>(position);
    edit.docPersistIdRef = kDocumentPersistId;
    edit.persistIdSeed = kDocumentPersistId + static_cast<std::uint32_t>(persistObjects.size()) - 1;
    position += persistDirectory.size();
    const std::size_t userEditOffset = position;
    Record userEdit = edit.record();
    position += userEdit.size();
    if (position > std::numeric_limits<std::uint32_t>::max()) return Error{"document stream exceeds 4 GiB", 0};

    ByteWriter out(position);
    for (const Record& object : persistObjects) object.write(out);
    persistDirectory.write(out);
    userEdit.write(out);

    PresentationStreams streams;
    streams.powerPointDocument = std::move(out).finish();
    FG_TRY(Record currentUser,
           (CurrentUserAtom{static_cast<std::uint32_t>(userEditOffset), document.userName}.record()));
    streams.currentUser = currentUser.encode();
    FG_TRY(streams.summaryInformation, DocumentProperties::summaryInformation(document));
    FG_TRY(streams.documentSummaryInformation, DocumentProperties::documentSummaryInformation(document));
    return streams;
}

}  // namespace fg::formats::ppt
