#include "formats/ppt/reader/PresentationReader.h"

#include "formats/cfb/CompoundFile.h"
#include "formats/ppt/reader/ExternalObjectsReader.h"
#include "formats/ppt/reader/PersistDirectory.h"
#include "formats/ppt/reader/PictureStoreReader.h"
#include "formats/ppt/reader/RecordBody.h"
#include "formats/ppt/reader/SlideReader.h"

namespace fg::formats::ppt::reader {
namespace {

// SlideShowDocInfoAtom: penColor, restartTime, startSlide, endSlide and
// namedShow stand before its flags.
constexpr std::size_t kShowDocInfoFlagsOffset = 76;
constexpr std::uint16_t kSlideListInstance = 0;

Status readDocumentAtoms(const RecordNode& document, Presentation& presentation) {
    FG_TRY(presentation.document, requiredAtom<DocumentAtom>(document));
    if (const RecordNode* show = childOf(document, RecordType::SlideShowDocInfoAtom)) {
        ByteReader in(show->body, show->offset + RecordHeader::kSize);
        FG_CHECK(in.skip(kShowDocInfoFlagsOffset));
        FG_TRY(std::uint16_t flags, in.u16());
        presentation.showDocInfoFlags = flags;
    }
    return success();
}

Result<std::vector<Slide>> readSlides(const RecordNode& document, const PersistDirectory& persist) {
    std::vector<Slide> slides;
    const RecordNode* list = childOf(document, RecordType::SlideListWithText, kSlideListInstance);
    if (!list) return slides;
    for (const RecordNode& entry : list->children) {
        if (!is(entry, RecordType::SlidePersistAtom)) continue;
        FG_TRY(SlidePersistAtom atom, readAtom<SlidePersistAtom>(entry));
        FG_TRY(RecordNode record, persist.object(atom.persistIdRef, entry.offset));
        FG_TRY(Slide slide, SlideReader::read(record, atom));
        slides.push_back(std::move(slide));
    }
    return slides;
}

Status readPictureStore(const RecordNode& document, Bytes pictures, std::vector<PictureSlot>& slots) {
    const RecordNode* group = childOf(document, RecordType::PPDrawingGroup);
    const RecordNode* dgg = group ? childOf(*group, RecordType::OfficeArtDggContainer) : nullptr;
    const RecordNode* store = dgg ? childOf(*dgg, RecordType::OfficeArtBStoreContainer) : nullptr;
    if (!store) return success();
    FG_TRY(slots, PictureStoreReader::read(*store, pictures));
    return success();
}

Result<std::optional<ole::StoredPropertySet>> readPropertySet(Bytes stream) {
    if (stream.empty()) return std::optional<ole::StoredPropertySet>{};
    FG_TRY(ole::StoredPropertySet set, ole::PropertySetReader::read(stream));
    return std::optional<ole::StoredPropertySet>(std::move(set));
}

}  // namespace

Result<Presentation> PresentationReader::read(const PresentationStreamView& streams) {
    Presentation presentation;
    FG_TRY(PersistDirectory persist, PersistDirectory::read(streams.currentUser, streams.powerPointDocument));
    presentation.currentUser = persist.currentUser();
    presentation.edits = persist.edits();
    FG_TRY(RecordNode document, persist.object(persist.edits().front().docPersistIdRef, persist.currentEditOffset()));
    if (!is(document, RecordType::Document)) return Error{"the document persist object is no Document", document.offset};

    FG_CHECK(readDocumentAtoms(document, presentation));
    if (const RecordNode* list = childOf(document, RecordType::ExObjList)) {
        FG_TRY(presentation.objects, ExternalObjectsReader::read(*list, persist));
    }
    FG_CHECK(readPictureStore(document, streams.pictures, presentation.pictures));
    FG_TRY(presentation.slides, readSlides(document, persist));

    FG_TRY(presentation.summary, readPropertySet(streams.summaryInformation));
    FG_TRY(presentation.documentSummary, readPropertySet(streams.documentSummaryInformation));
    if (presentation.documentSummary) {
        FG_TRY(presentation.hyperlinkList, ole::readHyperlinkList(*presentation.documentSummary));
    }
    return presentation;
}

Result<PresentationFile> PresentationFile::open(Bytes compoundFile) {
    FG_TRY(cfb::CompoundFile file, cfb::CompoundFile::open(compoundFile));
    PresentationFile opened;
    struct Wanted {
        std::u16string_view name;
        ByteVector* bytes;
        bool required;
    };
    const Wanted wanted[] = {{u"PowerPoint Document", &opened.document_, true},
                             {u"Current User", &opened.currentUser_, true},
                             {u"Pictures", &opened.pictures_, false},
                             {u"\x05SummaryInformation", &opened.summary_, false},
                             {u"\x05" u"DocumentSummaryInformation", &opened.documentSummary_, false}};
    for (const Wanted& stream : wanted) {
        const cfb::DirectoryEntry* entry = file.find(stream.name);
        if (!entry) {
            if (stream.required) return Error{"the compound file lacks a presentation stream", 0};
            continue;
        }
        FG_TRY(*stream.bytes, file.readStream(*entry));
    }
    FG_TRY(opened.presentation_, PresentationReader::read({opened.document_, opened.currentUser_, opened.pictures_,
                                                           opened.summary_, opened.documentSummary_}));
    return opened;
}

}  // namespace fg::formats::ppt::reader
