/*
 * Drives the whole read. read builds the persist directory and takes the current edit's document
 * persist object. From its children it reads the document and show atoms, external objects,
 * picture store, sounds, slides and notes pages, each step coming after those it relies on. The
 * two property sets and the hyperlink list come last. PresentationFile::open copies the five
 * streams out of the compound file and keeps those buffers, so that the Presentation's byte views
 * keep pointing at live memory.
 */
#include "formats/ppt/reader/PresentationReader.h"

#include "formats/cfb/CompoundFile.h"
#include "formats/ppt/reader/ExternalObjectsReader.h"
#include "formats/ppt/reader/PersistDirectory.h"
#include "formats/ppt/reader/PictureStoreReader.h"
#include "formats/ppt/reader/RecordBody.h"
#include "formats/ppt/reader/SlideReader.h"
#include "formats/ppt/reader/SoundCollectionReader.h"

namespace fg::formats::ppt::reader {
namespace {

// SlideShowDocInfoAtom: penColor, restartTime, startSlide, endSlide and
// namedShow stand before its flags.
constexpr std::size_t kShowDocInfoFlagsOffset = 76;
// Slide lists of any other instance are not read.
constexpr std::uint16_t kSlideListInstance = 0;
constexpr std::uint16_t kNotesListInstance = 2;

Status readDocumentAtoms(const RecordNode& document, Presentation& presentation) {
    FG_TRY(presentation.document, requiredAtom<DocumentAtom>(document));
    if (const RecordNode* show = childOf(document, RecordType::SlideShowDocInfoAtom)) {
        // The reader's base is the body's stream position. The flags sit 76 bytes into the body,
        // so a body shorter than 78 bytes is an error.
        ByteReader in(show->body, show->offset + RecordHeader::kSize);
        FG_CHECK(in.skip(kShowDocInfoFlagsOffset));
        FG_TRY(std::uint16_t flags, in.u16());
        presentation.showDocInfoFlags = flags;
    }
    return success();
}

// The persist objects that the slide list of that instance names, in its
// order, each with the list's atom for it.
template <typename Take>
Status readListed(const RecordNode& document, const PersistDirectory& persist, std::uint16_t instance, Take take) {
    const RecordNode* list = childOf(document, RecordType::SlideListWithText, instance);
    // A missing list means no entries, not an error.
    if (!list) return success();
    for (const RecordNode& entry : list->children) {
        // The children between the persist atoms are skipped. Each SlidePersistAtom's id is looked
        // up in the directory, with errors placed at that atom.
        if (!is(entry, RecordType::SlidePersistAtom)) continue;
        FG_TRY(SlidePersistAtom atom, readAtom<SlidePersistAtom>(entry));
        FG_TRY(RecordNode record, persist.object(atom.persistIdRef, entry.offset));
        FG_CHECK(take(record, atom));
    }
    return success();
}

Status readSlides(const RecordNode& document, const PersistDirectory& persist, Presentation& presentation) {
    // SlideReader gets the sound collection to resolve each transition's sound, which is why the
    // sounds are read before the slides.
    const auto take = [&](const RecordNode& record, const SlidePersistAtom& atom) -> Status {
        FG_TRY(Slide slide, SlideReader::read(record, atom, presentation.sounds));
        presentation.slides.push_back(std::move(slide));
        return success();
    };
    return readListed(document, persist, kSlideListInstance, take);
}

// Notes pages, each of a slide of the slide list.
Status readNotesPages(const RecordNode& document, const PersistDirectory& persist, Presentation& presentation) {
    const auto take = [&](const RecordNode& record, const SlidePersistAtom& atom) -> Status {
        if (!is(record, RecordType::Notes))
            return Error{"persist object " + std::to_string(atom.persistIdRef) + " of the notes list is not a Notes",
                         record.offset};
        // The offset and persist atom are set now; the NotesAtom fills the third member next.
        NotesPage page{record.offset, atom, {}};
        FG_TRY(const RecordNode* notesAtom, requiredChild(record, RecordType::NotesAtom));
        FG_TRY(page.atom, readAtom<NotesAtom>(*notesAtom));
        // This check depends on readSlides having run first: a page naming a slide id that the
        // slide list lacks is an error at its NotesAtom.
        if (!presentation.slideById(page.slideId()))
            return Error{"notes page of slide " + std::to_string(page.slideId()) + ", which the slide list lacks",
                         notesAtom->offset};
        presentation.notesPages.push_back(page);
        return success();
    };
    return readListed(document, persist, kNotesListInstance, take);
}

Status readPictureStore(const RecordNode& document, Bytes pictures, std::vector<PictureSlot>& slots) {
    // The lookup follows PPDrawingGroup to OfficeArtDggContainer to OfficeArtBStoreContainer. A
    // missing link anywhere leaves the slots empty without error.
    const RecordNode* group = childOf(document, RecordType::PPDrawingGroup);
    const RecordNode* dgg = group ? childOf(*group, RecordType::OfficeArtDggContainer) : nullptr;
    const RecordNode* store = dgg ? childOf(*dgg, RecordType::OfficeArtBStoreContainer) : nullptr;
    if (!store) return success();
    FG_TRY(slots, PictureStoreReader::read(*store, pictures));
    return success();
}

Result<std::optional<ole::StoredPropertySet>> readPropertySet(Bytes stream) {
    // An empty span is an absent stream: it yields nullopt rather than a parse error.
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
    // readEdits succeeds only after pushing at least one edit, so front() here is the current
    // edit. Errors are placed at that edit's offset.
    FG_TRY(RecordNode document, persist.object(persist.edits().front().docPersistIdRef, persist.currentEditOffset()));
    if (!is(document, RecordType::Document)) return Error{"the document persist object is no Document", document.offset};

    FG_CHECK(readDocumentAtoms(document, presentation));
    // The external object list is optional; embeds inside it resolve their storage through the
    // same directory.
    if (const RecordNode* list = childOf(document, RecordType::ExObjList)) {
        FG_TRY(presentation.objects, ExternalObjectsReader::read(*list, persist));
    }
    FG_CHECK(readPictureStore(document, streams.pictures, presentation.pictures));
    // The sounds first: slides' transitions refer to them.
    if (const RecordNode* sounds = childOf(document, RecordType::SoundCollection)) {
        FG_TRY(presentation.sounds, SoundCollectionReader::read(*sounds));
    }
    FG_CHECK(readSlides(document, persist, presentation));
    FG_CHECK(readNotesPages(document, persist, presentation));

    FG_TRY(presentation.summary, readPropertySet(streams.summaryInformation));
    FG_TRY(presentation.documentSummary, readPropertySet(streams.documentSummaryInformation));
    // The hyperlink list is read only from the document summary set, and only when that stream was
    // present.
    if (presentation.documentSummary) {
        FG_TRY(presentation.hyperlinkList, ole::readHyperlinkList(*presentation.documentSummary));
    }
    return presentation;
}

Result<PresentationFile> PresentationFile::open(Bytes compoundFile) {
    FG_TRY(cfb::CompoundFile file, cfb::CompoundFile::open(compoundFile));
    PresentationFile opened;
    // Each entry pairs a stream name with the buffer it fills and with whether its absence fails
    // the open.
    struct Wanted {
        std::u16string_view name;
        ByteVector* bytes;
        bool required;
    };
    // The literal is split after "\x05" so that the hex escape does not also take the 'D' that
    // follows as a hex digit.
    const Wanted wanted[] = {{u"PowerPoint Document", &opened.document_, true},
                             {u"Current User", &opened.currentUser_, true},
                             {u"Pictures", &opened.pictures_, false},
                             {u"\x05SummaryInformation", &opened.summary_, false},
                             {u"\x05" u"DocumentSummaryInformation", &opened.documentSummary_, false}};
    for (const Wanted& stream : wanted) {
        const cfb::DirectoryEntry* entry = file.find(stream.name);
        if (!entry) {
            // The missing stream has no position of its own, so the error is placed at offset 0.
            if (stream.required) return Error{"the compound file lacks a presentation stream", 0};
            continue;
        }
        // The stream's bytes are copied into the buffer that opened owns.
        FG_TRY(*stream.bytes, file.readStream(*entry));
    }
    // The views point into opened's vectors. Moving opened out moves those vectors without
    // reallocating, so the views stay valid.
    FG_TRY(opened.presentation_, PresentationReader::read({opened.document_, opened.currentUser_, opened.pictures_,
                                                           opened.summary_, opened.documentSummary_}));
    return opened;
}

}  // namespace fg::formats::ppt::reader
