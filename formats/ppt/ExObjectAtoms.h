/*
 * Declares the fixed-layout atoms for outside objects, shape references to them, and shape click
 * and entrance settings. Each struct pairs its record type and version, which fill the record
 * header, with a body length given by kWireSize or wireSize(). write emits the fields in
 * declaration order through ByteWriter's chained calls. read returns a Result for the matching
 * body, and the defaulted operator== compares every field, so a written atom can be read back and
 * checked against the original.
 */
#pragma once
// The atoms of the document's list of outside objects (hyperlinks, linked
// clips, embedded documents), the references to them from shapes, and a
// shape's click and animation settings.

#include "formats/ppt/AtomRecord.h"

#include <cstdint>

namespace fg::formats::ppt {

// Heads the outside-object list; the writer fills the seed from the id registry only after every
// embedded document, clip and hyperlink id has been issued.
struct ExObjListAtom {
    static constexpr RecordType kType = RecordType::ExObjListAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 4;

    std::int32_t exObjIdSeed = 0;  // at least every id in the list

    void write(ByteWriter& out) const { out.i32(exObjIdSeed); }
    static Result<ExObjListAtom> read(ByteReader& in);
    friend bool operator==(const ExObjListAtom&, const ExObjListAtom&) = default;
};

// Carries only the hyperlink's id; the link's target lives in sibling records of the hyperlink
// container.
struct ExHyperlinkAtom {
    static constexpr RecordType kType = RecordType::ExHyperlinkAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 4;

    std::uint32_t exHyperlinkId = 0;

    void write(ByteWriter& out) const { out.u32(exHyperlinkId); }
    static Result<ExHyperlinkAtom> read(ByteReader& in);
    friend bool operator==(const ExHyperlinkAtom&, const ExHyperlinkAtom&) = default;
};

// A shape's reference to an outside object of the list.
struct ExObjRefAtom {
    static constexpr RecordType kType = RecordType::ExObjRefAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 4;

    // Matches the exObjId of an entry in the list; 0 is the default and names no entry.
    std::uint32_t exObjIdRef = 0;

    void write(ByteWriter& out) const { out.u32(exObjIdRef); }
    static Result<ExObjRefAtom> read(ByteReader& in);
    friend bool operator==(const ExObjRefAtom&, const ExObjRefAtom&) = default;
};

// A linked clip's media settings; the writer sets fLoop from the clip's loop option and leaves the
// other bits clear.
struct ExMediaAtom {
    static constexpr RecordType kType = RecordType::ExMediaAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 8;
    static constexpr std::uint16_t fLoop = 0x0001;
    static constexpr std::uint16_t fRewind = 0x0002;
    static constexpr std::uint16_t fNarration = 0x0004;

    std::uint32_t exObjId = 0;
    std::uint16_t flags = 0;

    // Four bytes of id, two of flags and two zero bytes make up the 8-byte body.
    void write(ByteWriter& out) const { out.u32(exObjId).u16(flags).u16(0 /* unused */); }
    static Result<ExMediaAtom> read(ByteReader& in);
    friend bool operator==(const ExMediaAtom&, const ExMediaAtom&) = default;
};

// The writer places a default-constructed one, with all fields zero, ahead of the ExOleObjAtom in
// each embedded-object container.
struct ExOleEmbedAtom {
    static constexpr RecordType kType = RecordType::ExOleEmbedAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 8;

    std::uint32_t exColorFollow = 0;
    std::uint8_t fCantLockServer = 0;
    std::uint8_t fNoSizeToServer = 0;
    std::uint8_t fIsTable = 0;

    void write(ByteWriter& out) const;
    static Result<ExOleEmbedAtom> read(ByteReader& in);
    friend bool operator==(const ExOleEmbedAtom&, const ExOleEmbedAtom&) = default;
};

// Ties an outside-object id to the persist object that stores the embedded data; the defaults
// describe an embedded object drawn as its content.
struct ExOleObjAtom {
    static constexpr RecordType kType = RecordType::ExOleObjAtom;
    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::size_t kWireSize = 24;
    static constexpr std::uint32_t DVASPECT_CONTENT = 1;
    static constexpr std::uint32_t kEmbedded = 0;
    static constexpr std::uint32_t kSubTypeDefault = 0;

    std::uint32_t drawAspect = DVASPECT_CONTENT;
    std::uint32_t type = kEmbedded;
    std::uint32_t exObjId = 0;
    std::uint32_t subType = kSubTypeDefault;
    // The writer sets this to the persist id it reserved for the object's storage record, so the
    // storage must be written under that id.
    std::uint32_t persistIdRef = 0;  // the ExOleObjStg

    void write(ByteWriter& out) const;
    static Result<ExOleObjAtom> read(ByteReader& in);
    friend bool operator==(const ExOleObjAtom&, const ExOleObjAtom&) = default;
};

// An embedded compound file, stored compressed: its size, then a zlib
// stream of it.
struct ExOleObjStg {
    // The body is a 32-bit size followed by the compressed bytes, so wireSize is 4 plus the
    // compressed length.
    static constexpr RecordType kType = RecordType::ExOleObjStg;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::uint16_t kCompressed = 1;

    std::uint32_t decompressedSize = 0;
    ByteVector compressed;

    // Fixed at kCompressed: this layout only describes the compressed form.
    std::uint16_t instance() const { return kCompressed; }
    std::size_t wireSize() const { return 4 + compressed.size(); }
    void write(ByteWriter& out) const { out.u32(decompressedSize).bytes(compressed); }
    static Result<ExOleObjStg> read(ByteReader& in);
    friend bool operator==(const ExOleObjStg&, const ExOleObjStg&) = default;
};

// What a click on a shape does.
struct InteractiveInfoAtom {
    // Each field group has its own set of named values, and the numbering has gaps because only
    // the values used here are named.
    static constexpr RecordType kType = RecordType::InteractiveInfoAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 16;

    // action
    static constexpr std::uint8_t II_NoAction = 0;
    static constexpr std::uint8_t II_JumpAction = 3;
    static constexpr std::uint8_t II_HyperlinkAction = 4;
    static constexpr std::uint8_t II_MediaAction = 6;
    // jump
    static constexpr std::uint8_t II_NoJump = 0;
    static constexpr std::uint8_t II_NextSlide = 1;
    static constexpr std::uint8_t II_FirstSlide = 3;
    // flags
    static constexpr std::uint8_t fAnimated = 0x01;  // highlighted while clicked
    // hyperlinkType
    static constexpr std::uint8_t LT_NextSlide = 0;
    static constexpr std::uint8_t LT_FirstSlide = 2;
    static constexpr std::uint8_t LT_SlideNumber = 7;
    static constexpr std::uint8_t LT_Url = 8;
    static constexpr std::uint8_t LT_NotALink = 0xFF;

    // Sound and hyperlink references are ids of entries elsewhere in the document, not indexes; 0
    // leaves them unset.
    std::uint32_t soundIdRef = 0;
    std::uint32_t exHyperlinkIdRef = 0;
    std::uint8_t action = II_NoAction;
    std::uint8_t oleVerb = 0;
    std::uint8_t jump = II_NoJump;
    std::uint8_t flags = 0;
    // Defaults to LT_NotALink, so an atom that only sets an action carries no hyperlink kind.
    std::uint8_t hyperlinkType = LT_NotALink;

    void write(ByteWriter& out) const;
    static Result<InteractiveInfoAtom> read(ByteReader& in);
    friend bool operator==(const InteractiveInfoAtom&, const InteractiveInfoAtom&) = default;
};

// How a shape enters in the slide show: its step in the slide's animation
// order, the effect, a sound, and for a clip whether the step plays it.
struct AnimationInfoAtom {
    // The flag bits combine freely in flags, while the build-type constants are values for
    // animBuildType.
    static constexpr RecordType kType = RecordType::AnimationInfoAtom;
    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::size_t kWireSize = 28;
    static constexpr std::uint16_t fAutomatic = 0x0004;
    static constexpr std::uint16_t fSound = 0x0010;
    static constexpr std::uint16_t fStopSound = 0x0040;
    static constexpr std::uint16_t fPlay = 0x0100;
    static constexpr std::uint16_t fSynchronous = 0x0400;
    static constexpr std::uint16_t fHide = 0x1000;
    static constexpr std::uint8_t kBuildNone = 0;
    static constexpr std::uint8_t kBuildWholeShape = 1;

    std::uint32_t dimColor = 0x07000000;  // not dimmed
    // Holds the f* bits above, for example fSound with soundIdRef set to play a sound as the shape
    // enters.
    std::uint16_t flags = 0;
    std::uint32_t soundIdRef = 0;
    std::int32_t delayTime = 0;  // milliseconds
    // The shape's position in the slide's build order.
    std::uint16_t orderID = 0;
    // Defaults to 1, so the clip's playback is limited to one slide unless changed.
    std::uint16_t slideCount = 1;
    std::uint8_t animBuildType = 0;
    std::uint8_t animEffect = 0;
    std::uint8_t animEffectDirection = 0;
    std::uint8_t animAfterEffect = 0;
    std::uint8_t textBuildSubEffect = 0;
    std::uint8_t oleVerb = 0;

    void write(ByteWriter& out) const;
    static Result<AnimationInfoAtom> read(ByteReader& in);
    friend bool operator==(const AnimationInfoAtom&, const AnimationInfoAtom&) = default;
};

}  // namespace fg::formats::ppt
