#pragma once
// What the presentation reader gives back: the document's slides in the
// order of its slide list, each with its show settings and its shapes back
// to front, the notes pages, the embedded sounds, the external objects that
// shapes refer to (hyperlinks, linked clips, embedded documents), the
// picture store and the document summary's properties. The atoms are the
// format's own, as the writer writes them.

#include "formats/core/ByteReader.h"
#include "formats/ole/HyperlinkList.h"
#include "formats/ole/PropertySetReader.h"
#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/ExObjectAtoms.h"
#include "formats/ppt/OfficeArtRecords.h"
#include "formats/ppt/PictureRecords.h"
#include "formats/ppt/SlideAtoms.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fg::formats::ppt::reader {

struct Shape {
    // Fill flags beyond those the writer names: the bits of the boolean
    // group that say "hit-test the area although unfilled" and "filled",
    // and the bits that say each of them is set.
    static constexpr std::uint32_t fNoFillHitTest = 0x00000001;
    static constexpr std::uint32_t fFilled = 0x00000010;
    static constexpr std::uint32_t fUseNoFillHitTest = 0x00010000;
    static constexpr std::uint32_t fUsefFilled = 0x00100000;

    std::size_t offset = 0;  // of its SpContainer in the document stream
    OfficeArtFSP fsp;
    std::optional<ClientAnchor> anchor;
    OfficeArtFOPT properties;
    std::optional<std::uint32_t> exObjIdRef;
    std::optional<AnimationInfoAtom> animation;
    std::optional<InteractiveInfoAtom> click;
    // Paragraphs end in '\r', line breaks are '\v', as the format stores them.
    std::u16string text;

    // Drawn with a fill; a shape that says nothing is filled.
    bool filled() const;
    // Takes clicks on its whole area although unfilled.
    bool hitTestedUnfilled() const;
    bool hasAction() const { return click && click->action != InteractiveInfoAtom::II_NoAction; }
    bool startsClipWithSlide() const;
    // The picture store entry (from 1) the shape draws, if any.
    std::optional<std::uint32_t> pictureIndex() const;
};

struct Slide {
    std::size_t offset = 0;  // of the Slide record
    SlidePersistAtom persist;
    SlideAtom atom;
    // Its transition as stored: effect, direction, speed, flags, the advance
    // time and the number of the sound it plays.
    SlideShowSlideInfoAtom show;
    // The sound its transition plays: an index into `Presentation::sounds`.
    // A transition that plays a number the collection lacks is an error.
    std::optional<std::size_t> transitionSound;
    std::uint32_t drawingId = 0;
    std::vector<Shape> shapes;  // back to front, the group shape left out

    std::uint32_t slideId() const { return persist.slideId; }
    bool hidden() const { return (show.flags & SlideShowSlideInfoAtom::fHidden) != 0; }
    bool autoAdvance() const { return (show.flags & SlideShowSlideInfoAtom::fAutoAdvance) != 0; }
    bool playsSound() const { return (show.flags & SlideShowSlideInfoAtom::fSound) != 0; }
};

// A notes page of the notes list; the notes master is none.
struct NotesPage {
    std::size_t offset = 0;  // of the Notes record
    SlidePersistAtom persist;  // its own identifier, in the slides' range
    NotesAtom atom;            // names the slide the page belongs to

    std::uint32_t slideId() const { return atom.slideIdRef; }
};

// A sound of the document's collection, kept whole.
struct EmbeddedSound {
    std::size_t offset = 0;  // of its Sound record
    std::u16string name;
    std::u16string extension;
    std::uint32_t soundId = 0;  // the number slides and steps play it by
    Bytes data;                 // the sound's file; empty when it holds none
};

struct Hyperlink {
    static constexpr std::uint16_t kFriendlyName = 0;
    static constexpr std::uint16_t kTarget = 1;
    static constexpr std::uint16_t kLocation = 3;

    ExHyperlinkAtom atom;
    std::u16string friendlyName;
    std::u16string target;
    std::u16string location;
};

struct MediaClip {
    RecordType recordType = RecordType::ExMCIMovie;  // or ExAviMovie
    ExMediaAtom media;
    std::u16string path;

    bool loops() const { return (media.flags & ExMediaAtom::fLoop) != 0; }
};

struct OleEmbed {
    static constexpr std::uint16_t kMenuName = 1;
    static constexpr std::uint16_t kProgId = 2;
    static constexpr std::uint16_t kClipboardName = 3;

    ExOleObjAtom atom;
    std::u16string menuName;
    std::u16string progId;
    std::u16string clipboardName;
    // The storage persist object: compressed (a zlib stream of the compound
    // file) or not, and its size when expanded.
    bool storageCompressed = false;
    std::uint32_t storageSize = 0;
    Bytes storage;
};

struct ExternalObjects {
    ExObjListAtom listAtom;
    std::vector<Hyperlink> hyperlinks;  // in record order
    std::vector<MediaClip> clips;
    std::vector<OleEmbed> embeds;

    // The position of the hyperlink record among all of them, from 0.
    std::optional<std::size_t> hyperlinkIndex(std::uint32_t exHyperlinkId) const;
    const MediaClip* clip(std::uint32_t exObjId) const;
    const OleEmbed* embed(std::uint32_t exObjId) const;
};

// One entry of the picture store and what the `Pictures` stream holds at
// its offset.
struct PictureSlot {
    OfficeArtFBSE fbse;
    std::uint16_t pictureRecordType = 0;  // 0 for an empty slot
    Bytes picture;                        // the picture record's body

    bool empty() const { return fbse.size == 0; }
};

struct Presentation {
    CurrentUserAtom currentUser;
    std::vector<UserEditAtom> edits;  // the current edit first
    DocumentAtom document;
    // Present only when the document carries show settings of its own.
    std::optional<std::uint16_t> showDocInfoFlags;
    std::vector<Slide> slides;
    std::vector<NotesPage> notesPages;  // in the notes list's order
    std::vector<EmbeddedSound> sounds;  // in the collection's order
    ExternalObjects objects;
    std::vector<PictureSlot> pictures;
    std::optional<ole::StoredPropertySet> summary;
    std::optional<ole::StoredPropertySet> documentSummary;
    std::vector<ole::StoredHyperlink> hyperlinkList;  // `_PID_HLINKS`

    // The slide of that identifier, or nullptr.
    const Slide* slideById(std::uint32_t slideId) const;
    // The notes page of the slide of that identifier, or nullptr.
    const NotesPage* notesPageOf(std::uint32_t slideId) const;
    // The sound the slide's transition plays, or nullptr.
    const EmbeddedSound* transitionSound(const Slide& slide) const;
};

}  // namespace fg::formats::ppt::reader
