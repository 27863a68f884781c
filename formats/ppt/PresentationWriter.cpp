/*
 * Turns a model::Presentation into the streams of a binary presentation. write validates the
 * model, then reserves persist, slide, master and outside-object ids through one IdRegistry in the
 * order the objects will later be placed. It then builds records for the masters, slides, notes
 * pages, outside objects and the document container. Finally it lays the persist objects end to
 * end, records each offset for the persist directory, appends the directory and a user edit atom,
 * and points the Current User stream at that user edit. presentationFileContents and
 * writePresentationFile wrap the streams into a compound file with a root class and modification
 * time.
 */
#include "formats/ppt/PresentationWriter.h"

#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/DocumentProperties.h"
#include "formats/ppt/ExObjectAtoms.h"
#include "formats/ppt/ShowAtoms.h"
#include "formats/ppt/SlideAtoms.h"
#include "formats/ppt/TextAtoms.h"
#include "formats/ppt/Zlib.h"
#include "formats/ppt/writer/DrawingWriter.h"
#include "formats/ppt/writer/HyperlinkList.h"
#include "formats/ppt/writer/IdRegistry.h"
#include "formats/ppt/writer/PictureStore.h"
#include "formats/ppt/writer/ShapeWriter.h"
#include "formats/ppt/writer/TimingTree.h"
#include "formats/ppt/writer/Validation.h"

#include <algorithm>
#include <limits>
#include <string>

namespace fg::formats::ppt {
namespace {

// Instances that tell apart the slide-list containers and mark the sound collection.
constexpr std::uint16_t kSlideListInstance = 0;
constexpr std::uint16_t kMasterListInstance = 1;
constexpr std::uint16_t kNotesListInstance = 2;
constexpr std::uint16_t kSoundCollectionInstance = 5;
// Font index 0, the first entry of the font collection, used by every master text style.
constexpr std::uint16_t kTextFont = 0;
// Instances of the strings inside an embedded-object container.
constexpr std::uint16_t kMenuNameText = 1;
constexpr std::uint16_t kProgIdText = 2;
constexpr std::uint16_t kClipboardNameText = 3;

// Scheme entries used by the text styles.
constexpr std::uint8_t kSchemeText = 1;
constexpr std::uint8_t kSchemeTitleText = 3;

// Maps a few known faces to their font family plus variable pitch; for example, Arial gives 0x22
// and an unknown face gives only 0x02.
std::uint8_t pitchAndFamily(std::u16string_view face) {
    constexpr std::uint8_t variablePitch = 0x02;
    constexpr std::uint8_t roman = 0x10;
    constexpr std::uint8_t swiss = 0x20;
    constexpr std::uint8_t script = 0x40;
    if (face == u"Times New Roman") return roman | variablePitch;
    if (face == u"Tahoma" || face == u"Arial") return swiss | variablePitch;
    if (face == u"Comic Sans MS") return script | variablePitch;
    return variablePitch;
}

// A style with a single level whose paragraph alignment, font, size and scheme colour are given,
// with no bold or italic.
Record masterStyle(TextType type, std::uint16_t alignment, std::uint16_t size, std::uint8_t schemeColor) {
    TextMasterStyleLevel level;
    level.pf.textAlignment = alignment;
    level.cf.fontStyle = 0;
    level.cf.fontRef = kTextFont;
    level.cf.fontSize = size;
    level.cf.color = ColorIndexStruct{0, 0, 0, schemeColor};
    return toRecord(TxMasterStyleAtom{type, {level}});
}

Record environment(const model::Presentation& presentation) {
    Record fonts = Record::container(RecordType::FontCollection);
    // A font's index is its position in the model's list, narrowed to 16 bits.
    for (std::size_t i = 0; i < presentation.fonts.size(); ++i) {
        FontEntityAtom font;
        font.index = static_cast<std::uint16_t>(i);
        font.lfFaceName = presentation.fonts[i];
        font.lfPitchAndFamily = pitchAndFamily(font.lfFaceName);
        fonts.add(toRecord(font));
    }
    return Record::container(RecordType::Environment,
                             {std::move(fonts), masterStyle(TextType::Other, TextPFException::kAlignLeft, 18, kSchemeText)});
}

// Each atom becomes one child of the list, in the order given.
Record slideList(std::uint16_t instance, const std::vector<SlidePersistAtom>& atoms) {
    Record list = Record::container(RecordType::SlideListWithText, {}, instance);
    for (const SlidePersistAtom& atom : atoms) list.add(toRecord(atom));
    return list;
}

ColorSchemeAtom colorScheme(const model::ColorScheme& scheme) {
    ColorSchemeAtom atom;
    // Entry i of the model's scheme becomes entry i of the atom.
    const auto colors = scheme.colors();
    for (std::size_t i = 0; i < colors.size(); ++i)
        atom.rgSchemeColor[i] = ColorStruct{colors[i].red, colors[i].green, colors[i].blue};
    return atom;
}

// Title-body layout, then the seven text styles, then the master's drawing and colour scheme, in
// that child order.
Record mainMaster(Record drawing, const ColorSchemeAtom& scheme) {
    SlideAtom atom;
    atom.geom = SlideAtom::SL_TitleBody;
    Record master = Record::container(RecordType::MainMaster, {toRecord(atom)});
    master.add(masterStyle(TextType::Title, TextPFException::kAlignCenter, 44, kSchemeTitleText));
    master.add(masterStyle(TextType::Body, TextPFException::kAlignLeft, 32, kSchemeText));
    master.add(masterStyle(TextType::Notes, TextPFException::kAlignLeft, 12, kSchemeText));
    master.add(masterStyle(TextType::CenterBody, TextPFException::kAlignCenter, 32, kSchemeText));
    master.add(masterStyle(TextType::CenterTitle, TextPFException::kAlignCenter, 44, kSchemeTitleText));
    master.add(masterStyle(TextType::HalfBody, TextPFException::kAlignLeft, 28, kSchemeText));
    master.add(masterStyle(TextType::QuarterBody, TextPFException::kAlignLeft, 24, kSchemeText));
    master.add(std::move(drawing));
    master.add(toRecord(scheme));
    return master;
}

// Every slide gets fManualAdvance; fHidden, fAutoAdvance and the sound flags are added on top of
// it.
SlideShowSlideInfoAtom showInfo(const model::Slide& slide, const std::vector<model::EmbeddedSound>& sounds) {
    SlideShowSlideInfoAtom info;
    // A time is kept even with the automatic advance off, where it has no effect.
    info.slideTime = static_cast<std::int32_t>(slide.advance.milliseconds);
    info.flags = SlideShowSlideInfoAtom::fManualAdvance;
    if (slide.hidden) info.flags |= SlideShowSlideInfoAtom::fHidden;
    if (slide.advance.automatic) info.flags |= SlideShowSlideInfoAtom::fAutoAdvance;
    switch (slide.transition.effect) {
        case model::Transition::Effect::Cut: info.effectType = SlideShowSlideInfoAtom::kEffectCut; break;
        case model::Transition::Effect::Random: info.effectType = SlideShowSlideInfoAtom::kEffectRandom; break;
        case model::Transition::Effect::BoxOut: info.effectType = SlideShowSlideInfoAtom::kEffectBox; break;
    }
    // The model's speed value is narrowed straight to the atom's byte.
    info.speed = static_cast<std::uint8_t>(slide.transition.speed);
    if (slide.transition.sound) {
        // The transition names a sound by its index in p.sounds, but the atom stores that sound's
        // number.
        info.soundIdRef = sounds[*slide.transition.sound].number;
        info.flags |= SlideShowSlideInfoAtom::fSound;
        if (slide.transition.loopSound) info.flags |= SlideShowSlideInfoAtom::fLoopSound;
    }
    return info;
}

// The ids a slide record refers to: its master's and, if any, its notes page's.
struct SlideRefs {
    std::uint32_t masterId = 0;
    std::uint32_t notesId = 0;  // 0: no notes page
};

// A blank-layout slide that takes its objects, scheme and background from the master; the program
// tags come last and only when there are any.
Record slideRecord(const model::Presentation& p, const model::Slide& slide, Record drawing, const SlideRefs& refs,
                   const ColorSchemeAtom& scheme, std::optional<Record> programTags) {
    SlideAtom atom;
    atom.geom = SlideAtom::SL_Blank;
    atom.masterIdRef = refs.masterId;
    atom.notesIdRef = refs.notesId;
    atom.slideFlags = SlideAtom::fMasterObjects | SlideAtom::fMasterScheme | SlideAtom::fMasterBackground;
    Record record = Record::container(RecordType::Slide, {toRecord(atom), toRecord(showInfo(slide, p.sounds)),
                                                          std::move(drawing), toRecord(scheme)});
    if (programTags) record.add(std::move(*programTags));
    return record;
}

// An empty notes page of the slide `slideId`, following its master.
Record notesRecord(std::uint32_t slideId, Record drawing, const ColorSchemeAtom& scheme) {
    // The notes page points back to the slide id it belongs to.
    const NotesAtom atom{slideId, SlideAtom::fMasterObjects | SlideAtom::fMasterScheme | SlideAtom::fMasterBackground};
    return Record::container(RecordType::Notes, {toRecord(atom), std::move(drawing), toRecord(scheme)});
}

// The seed is the largest sound number, so numbers 2 and 5 give 5; the writer calls this only when
// there is at least one sound.
Record soundCollection(const std::vector<model::EmbeddedSound>& sounds) {
    SoundCollectionAtom atom;
    for (const model::EmbeddedSound& sound : sounds)
        atom.soundIdSeed = std::max(atom.soundIdSeed, static_cast<std::int32_t>(sound.number));
    Record collection = Record::container(RecordType::SoundCollection, {toRecord(atom)}, kSoundCollectionInstance);
    for (const model::EmbeddedSound& sound : sounds) {
        // The number is written as decimal text, each ASCII digit widened to one UTF-16 unit.
        const std::string number = std::to_string(sound.number);
        collection.add(Record::container(
            RecordType::Sound, {toRecord(CString{SoundStrings::kName, sound.name}),
                                toRecord(CString{SoundStrings::kExtension, sound.extension}),
                                toRecord(CString{SoundStrings::kNumber, std::u16string(number.begin(), number.end())}),
                                Record::atom(RecordType::SoundData, sound.wave)}));
    }
    return collection;
}

// The show runs from slide 1 to the last slide, with the count narrowed to 16 bits; each option
// that is off sets the matching skip flag.
SlideShowDocInfoAtom showSettings(const model::ShowSettings& settings, std::size_t slideCount) {
    SlideShowDocInfoAtom atom;
    atom.penRed = settings.penColor.red;
    atom.penGreen = settings.penColor.green;
    atom.penBlue = settings.penColor.blue;
    atom.startSlide = 1;
    atom.endSlide = static_cast<std::int16_t>(slideCount);
    if (settings.useTimings) atom.flags |= SlideShowDocInfoAtom::fAutoAdvance;
    if (!settings.animations) atom.flags |= SlideShowDocInfoAtom::fWillSkipBuilds;
    if (!settings.narration) atom.flags |= SlideShowDocInfoAtom::fWillSkipNarration;
    if (settings.loopUntilStopped) atom.flags |= SlideShowDocInfoAtom::fLoopContinuously;
    if (settings.mode == model::ShowSettings::Mode::Window) atom.flags |= SlideShowDocInfoAtom::fBrowseMode;
    if (settings.mode == model::ShowSettings::Mode::Kiosk) atom.flags |= SlideShowDocInfoAtom::fKioskMode;
    return atom;
}

Record linkedClip(const model::LinkedClip& clip, std::uint32_t exObjId) {
    ExMediaAtom media{exObjId, clip.loop ? ExMediaAtom::fLoop : std::uint16_t{0}};
    // The clip's media atom and its path string, instance 0, inside a video container.
    Record video = Record::container(RecordType::ExVideoContainer, {toRecord(media), toRecord(CString{0, clip.path})});
    return Record::container(RecordType::ExMCIMovie, {std::move(video)});
}

// Default embed atom, then the object atom linking the outside-object id to the storage persist
// id, then the menu, program-id and clipboard names.
Record oleEmbed(const model::EmbeddedDocument& object, std::uint32_t exObjId, std::uint32_t persistId) {
    ExOleObjAtom atom;
    atom.exObjId = exObjId;
    atom.persistIdRef = persistId;
    return Record::container(RecordType::ExOleEmbed,
                             {toRecord(ExOleEmbedAtom{}), toRecord(atom), toRecord(CString{kMenuNameText, object.menuName}),
                              toRecord(CString{kProgIdText, object.progId}),
                              toRecord(CString{kClipboardNameText, object.clipboardName})});
}

// The embedded compound file, compressed straight behind its size.
Record oleStorage(const model::EmbeddedDocument& object) {
    // The second argument leaves four bytes at the front of the compressed body, which the loop
    // below fills with the uncompressed size.
    ByteVector body = zlibCompress(object.compoundFile, sizeof(std::uint32_t));
    const auto size = static_cast<std::uint32_t>(object.compoundFile.size());
    // The size is stored little-endian; for example, 0x12345 becomes the bytes 45 23 01 00.
    for (std::size_t i = 0; i < sizeof size; ++i) body[i] = std::byte(size >> (8 * i) & 0xFF);
    return Record::atom(RecordType::ExOleObjStg, std::move(body), ExOleObjStg::kCompressed, ExOleObjStg::kVersion);
}

}  // namespace

// All fallible checks on the model happen before any id is reserved or any record is built.
Result<PresentationStreams> PresentationWriter::write(const model::Presentation& p) {
    FG_CHECK(validatePresentation(p));
    // The storage record keeps the uncompressed size in 32 bits, so larger documents are refused.
    for (const model::EmbeddedDocument& object : p.embeddedObjects)
        if (object.compoundFile.size() > std::numeric_limits<std::uint32_t>::max())
            return Error{"embedded document exceeds 4 GiB", 0};

    // Persist ids in the order the objects are written.
    IdRegistry ids;
    // Reservation order is document, three masters, slides, notes pages, then embedded storages,
    // which is the order persistObjects is filled below; the persist directory depends on the two
    // matching.
    const std::uint32_t documentPersist = ids.persist();
    const std::uint32_t masterPersist = ids.persist();
    const std::uint32_t notesMasterPersist = ids.persist();
    const std::uint32_t handoutMasterPersist = ids.persist();
    std::vector<SlidePersistAtom> slideAtoms;
    std::vector<std::uint32_t> slideIds;
    for (std::size_t i = 0; i < p.slides.size(); ++i) {
        // Each slide gets a persist id and a slide id, and its id is saved for notes, hyperlinks
        // and the user edit.
        slideAtoms.push_back({ids.persist(), SlidePersistAtom::kNonOutlineData, 0, ids.slide()});
        slideIds.push_back(slideAtoms.back().slideId);
    }
    // Notes pages after the slides, numbered in the slides' range.
    std::vector<SlidePersistAtom> notesAtoms;
    // Stays 0 for a slide without notes, which the slide atom reads as no notes page.
    std::vector<std::uint32_t> notesIds(p.slides.size(), 0);
    for (std::size_t i = 0; i < p.slides.size(); ++i)
        if (p.slides[i].notesPage) {
            notesAtoms.push_back({ids.persist(), 0, 0, ids.slide()});
            notesIds[i] = notesAtoms.back().slideId;
        }
    std::vector<std::uint32_t> objectPersist;
    for (std::size_t i = 0; i < p.embeddedObjects.size(); ++i) objectPersist.push_back(ids.persist());
    // The master id is reserved only after every slide and notes id.
    const std::uint32_t masterId = ids.master();
    const ColorSchemeAtom scheme = colorScheme(p.colorScheme);

    // Outside objects: the embedded documents, the clips, then the
    // hyperlinks as the shapes use them.
    std::vector<std::uint32_t> objectIds, clipIds;
    // Embedded documents take outside-object ids before clips, and hyperlinks take theirs later as
    // shapes need them.
    for (std::size_t i = 0; i < p.embeddedObjects.size(); ++i) objectIds.push_back(ids.exObject());
    // A reader that cannot find a clip's file plays the embedded sound of the
    // clip's number instead (LibreOffice does): no clip takes a sound's number.
    const auto soundNumbered = [&p](std::uint32_t id) {
        return std::any_of(p.sounds.begin(), p.sounds.end(),
                           [id](const model::EmbeddedSound& sound) { return sound.number == id; });
    };
    // A skipped id is consumed anyway; with sounds 2 and 3 and the registry next giving 2, a clip
    // ends up with 4.
    for (std::size_t i = 0; i < p.clips.size(); ++i) {
        std::uint32_t id = ids.exObject();
        while (soundNumbered(id)) id = ids.exObject();
        clipIds.push_back(id);
    }

    // Drawings: the three masters', then each slide's.
    DrawingWriter masterDrawing(ids);
    DrawingWriter notesMasterDrawing(ids);
    DrawingWriter handoutMasterDrawing(ids);
    // use() is called for each shape that shows a picture, and finish() later writes the store and
    // stream from those uses.
    PictureStore pictures(p.pictures);
    HyperlinkList hyperlinks;
    std::vector<Record> slides;
    slides.reserve(p.slides.size());
    for (const model::Slide& slide : p.slides) {
        DrawingWriter drawing(ids);
        std::vector<std::uint32_t> spids;
        for (const model::Shape& shape : slide.shapes) {
            ShapeLinks links;
            // Pictures, embedded objects and clips all show a picture; the latter two also link to
            // their outside object.
            if (shape.kind == model::Shape::Kind::Picture || shape.kind == model::Shape::Kind::EmbeddedObject ||
                shape.kind == model::Shape::Kind::MediaClip)
                links.pib = pictures.use(shape.picture);
            if (shape.kind == model::Shape::Kind::EmbeddedObject) links.exObjId = objectIds[shape.object];
            if (shape.kind == model::Shape::Kind::MediaClip) links.exObjId = clipIds[shape.clip];
            const auto action = effectiveAction(shape);
            // Media playback needs no hyperlink, and every other action adds one here, which also
            // reserves its outside-object id.
            if (action && action->kind != model::ClickAction::Kind::PlayMedia)
                links.exHyperlinkId = hyperlinks.add(*action, ids, slideIds);
            if (shape.entrance && shape.entrance->sound) links.entranceSoundId = p.sounds[*shape.entrance->sound].number;
            // Shape ids are kept in shape order so the timing tree can name each shape's build
            // step.
            spids.push_back(drawing.nextShapeId());
            drawing.add(shapeRecord(shape, spids.back(), links));
        }
        // slides.size() is still the current slide's index here, because the record is pushed only
        // after this call.
        slides.push_back(slideRecord(p, slide, std::move(drawing).finish(), {masterId, notesIds[slides.size()]}, scheme,
                                     TimingTree::programTags(TimingTree::steps(slide, spids))));
    }
    std::vector<Record> notes;
    for (std::size_t i = 0; i < p.slides.size(); ++i)
        if (p.slides[i].notesPage) notes.push_back(notesRecord(slideIds[i], DrawingWriter(ids).finish(), scheme));
    // Called after every shape has used its pictures; its failure ends the whole write.
    FG_TRY(WrittenPictures writtenPictures, pictures.finish());

    // By now every outside-object id has been issued, so the seed covers embedded documents, clips
    // and hyperlinks.
    Record objects = Record::container(RecordType::ExObjList,
                                       {toRecord(ExObjListAtom{static_cast<std::int32_t>(ids.exObjIdSeed())})});
    for (std::size_t i = 0; i < p.embeddedObjects.size(); ++i)
        objects.add(oleEmbed(p.embeddedObjects[i], objectIds[i], objectPersist[i]));
    for (std::size_t i = 0; i < p.clips.size(); ++i) objects.add(linkedClip(p.clips[i], clipIds[i]));
    for (Record& link : hyperlinks.records()) objects.add(std::move(link));

    DocumentAtom documentAtom;
    documentAtom.notesMasterPersistIdRef = notesMasterPersist;
    documentAtom.handoutMasterPersistIdRef = handoutMasterPersist;
    Record document = Record::container(RecordType::Document, {toRecord(documentAtom)});
    // The list goes into the document only if at least one outside-object id was issued.
    if (ids.exObjIdSeed() != 0) document.add(std::move(objects));
    document.add(environment(p));
    if (!p.sounds.empty()) document.add(soundCollection(p.sounds));
    Record masterRecord = mainMaster(std::move(masterDrawing).finish(), scheme);
    // The notes and handout masters use a default notes atom and a default colour scheme.
    Record notesMaster = Record::container(RecordType::Notes, {toRecord(NotesAtom{}), std::move(notesMasterDrawing).finish(),
                                                               toRecord(ColorSchemeAtom{})});
    Record handoutMaster = Record::container(RecordType::Handout, {std::move(handoutMasterDrawing).finish(),
                                                                   toRecord(ColorSchemeAtom{})});
    // The drawing group last: it accounts for every drawing's shape ids.
    document.add(drawingGroup(ids, std::move(writtenPictures.store)));
    // Masters before slides: readers assign the lists by their order.
    document.add(slideList(kMasterListInstance, {{masterPersist, 0, 0, masterId}}));
    if (!slideAtoms.empty()) document.add(slideList(kSlideListInstance, slideAtoms));
    if (!notesAtoms.empty()) document.add(slideList(kNotesListInstance, notesAtoms));
    if (p.showSettings) document.add(toRecord(showSettings(*p.showSettings, p.slides.size())));
    document.add(Record::atom(RecordType::EndDocumentAtom, {}));

    // The persist objects in the order of their ids.
    std::vector<Record> persistObjects;
    // The four fixed persist objects, then slides, notes pages and embedded storages.
    persistObjects.reserve(4 + slides.size() + notes.size() + p.embeddedObjects.size());
    persistObjects.push_back(std::move(document));
    persistObjects.push_back(std::move(masterRecord));
    persistObjects.push_back(std::move(notesMaster));
    persistObjects.push_back(std::move(handoutMaster));
    for (Record& slide : slides) persistObjects.push_back(std::move(slide));
    for (Record& page : notes) persistObjects.push_back(std::move(page));
    for (const model::EmbeddedDocument& object : p.embeddedObjects) persistObjects.push_back(oleStorage(object));

    // Offsets in the directory are 32-bit, and each check after adding an object keeps every
    // recorded offset within range.
    constexpr std::size_t kLimit = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> offsets;
    std::size_t position = 0;
    for (const Record& object : persistObjects) {
        offsets.push_back(static_cast<std::uint32_t>(position));
        position += object.size();
        if (position > kLimit) return Error{"document stream exceeds 4 GiB", 0};
    }
    // The offsets are assigned to consecutive ids starting at the document's id, so their order
    // must match the reservation order.
    const PersistDirectoryAtom directory = PersistDirectoryAtom::forConsecutiveIds(documentPersist, offsets);
    UserEditAtom edit;
    // Points at the first slide, or 0 when there are no slides.
    edit.lastSlideIdRef = slideIds.empty() ? 0 : slideIds.front();
    edit.offsetPersistDirectory = static_cast<std::uint32_t>(position);
    edit.docPersistIdRef = documentPersist;
    edit.persistIdSeed = ids.persistIdSeed();
    // The directory record follows the objects, and the user edit follows the directory; with
    // 5,000 bytes of objects the directory sits at 5000 and the user edit just past its header and
    // body.
    position += RecordHeader::kSize + directory.wireSize();
    const std::size_t userEditOffset = position;
    position += RecordHeader::kSize + UserEditAtom::kWireSize;
    if (position > kLimit) return Error{"document stream exceeds 4 GiB", 0};

    PresentationStreams streams;
    // The Current User stream points at the user edit; a user name longer than allowed makes this
    // fail.
    FG_TRY(CurrentUserAtom currentUser,
           CurrentUserAtom::forUser(static_cast<std::uint32_t>(userEditOffset), p.properties.userName));
    streams.currentUser = toRecord(currentUser).encode();
    FG_TRY(streams.summaryInformation, DocumentProperties::summaryInformation(p));
    // The document summary is built from the same hyperlink list the shapes filled.
    FG_TRY(streams.documentSummaryInformation, DocumentProperties::documentSummaryInformation(p, hyperlinks));

    // position is now the exact stream length, so the buffer is sized once.
    ByteWriter out(position);
    for (const Record& object : persistObjects) object.write(out);
    toRecord(directory).write(out);
    toRecord(edit).write(out);
    streams.powerPointDocument = std::move(out).finish();
    streams.pictures = std::move(writtenPictures.stream);
    return streams;
}

// The root entry carries the class of the requested document type and the given time, and its
// streams are added in the order streams() lists them.
cfb::CompoundFileContents presentationFileContents(const PresentationStreams& streams, DocumentClass documentClass,
                                                   cfb::FileTime modified) {
    cfb::CompoundFileContents contents;
    contents.rootClsid = classIdOf(documentClass);
    contents.rootModifiedTime = modified;
    for (const NamedStream& stream : streams.streams())
        contents.entries.push_back(cfb::StreamItem{std::u16string(stream.name), *stream.data});
    return contents;
}

// The presentation's last-saved ticks become the root entry's modification time.
Result<ByteVector> writePresentationFile(const model::Presentation& presentation, DocumentClass documentClass) {
    FG_TRY(PresentationStreams streams, writePresentation(presentation));
    return cfb::writeCompoundFile(
        presentationFileContents(streams, documentClass, cfb::FileTime{presentation.properties.lastSaved}));
}

}  // namespace fg::formats::ppt
