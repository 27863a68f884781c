#pragma once
// What the presentation reader gives back: the document's slides in the
// order of its slide list, each with its show settings and its shapes back
// to front, the external objects that shapes refer to (hyperlinks, linked
// clips, embedded documents), the picture store and the document summary's
// properties. Fields are named as the format names them; texts are UTF-16.

#include "formats/core/ByteReader.h"
#include "formats/ole/HyperlinkList.h"
#include "formats/ole/PropertySetReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fg::formats::ppt::reader {

struct CurrentUser {
    std::uint32_t offsetToCurrentEdit = 0;
    std::u16string userName;  // the UTF-16 copy when present, else the 8-bit one
};

struct UserEdit {
    std::size_t offset = 0;
    std::uint32_t lastSlideIdRef = 0;
    std::uint32_t offsetLastEdit = 0;
    std::uint32_t offsetPersistDirectory = 0;
    std::uint32_t docPersistIdRef = 0;
    std::uint32_t persistIdSeed = 0;
};

struct DocumentInfo {
    std::int32_t slideSizeX = 0;
    std::int32_t slideSizeY = 0;
    std::uint16_t firstSlideNumber = 0;
    std::uint16_t slideSizeType = 0;
    // Present only when the document carries show settings of its own.
    std::optional<std::uint32_t> showDocInfoFlags;
};

// The slide's own advance in a show (SlideShowSlideInfoAtom).
struct ShowInfo {
    static constexpr std::uint16_t fManualAdvance = 0x0001;
    static constexpr std::uint16_t fHidden = 0x0004;
    static constexpr std::uint16_t fSound = 0x0010;
    static constexpr std::uint16_t fAutoAdvance = 0x0400;

    std::int32_t slideTime = 0;  // milliseconds
    std::uint32_t soundIdRef = 0;
    std::uint8_t effectDirection = 0;
    std::uint8_t effectType = 0;
    std::uint16_t flags = 0;
    std::uint8_t speed = 0;

    bool hidden() const { return (flags & fHidden) != 0; }
    bool autoAdvance() const { return (flags & fAutoAdvance) != 0; }
};

struct Anchor {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool contains(std::int32_t x, std::int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// A simple property of the shape's property table (FOPT).
struct ShapeProperty {
    std::uint16_t id = 0;  // without the blip and complex bits
    bool blip = false;
    bool complex = false;
    std::uint32_t value = 0;
};

struct AnimationInfo {
    static constexpr std::uint16_t fAutomatic = 0x0004;
    static constexpr std::uint16_t fPlay = 0x0100;

    std::uint32_t dimColor = 0;
    std::uint16_t flags = 0;
    std::uint32_t soundIdRef = 0;
    std::int32_t delayTime = 0;
    std::uint16_t orderId = 0;
    std::uint16_t slideCount = 0;
    std::uint8_t buildType = 0;
    std::uint8_t effect = 0;
    std::uint8_t effectDirection = 0;
    std::uint8_t afterEffect = 0;
    std::uint8_t subEffect = 0;
    std::uint8_t oleVerb = 0;

    bool startsWithSlide() const { return (flags & fAutomatic) && (flags & fPlay); }
};

// The click action of a shape (InteractiveInfoAtom).
struct InteractiveInfo {
    // action
    static constexpr std::uint8_t II_NoAction = 0;
    static constexpr std::uint8_t II_JumpAction = 3;
    static constexpr std::uint8_t II_HyperlinkAction = 4;
    static constexpr std::uint8_t II_MediaAction = 6;
    // jump
    static constexpr std::uint8_t JumpNextSlide = 1;
    static constexpr std::uint8_t JumpPreviousSlide = 2;
    static constexpr std::uint8_t JumpFirstSlide = 3;
    static constexpr std::uint8_t JumpLastSlide = 4;
    static constexpr std::uint8_t JumpEndShow = 6;
    // hyperlinkType
    static constexpr std::uint8_t LT_SlideNumber = 7;
    static constexpr std::uint8_t LT_Url = 8;
    // flags
    static constexpr std::uint8_t fAnimated = 0x01;

    std::uint32_t soundIdRef = 0;
    std::uint32_t exHyperlinkIdRef = 0;
    std::uint8_t action = II_NoAction;
    std::uint8_t oleVerb = 0;
    std::uint8_t jump = 0;
    std::uint8_t flags = 0;
    std::uint8_t hyperlinkType = 0;
};

struct Shape {
    // FSP flags
    static constexpr std::uint32_t fGroup = 0x001;
    static constexpr std::uint32_t fPatriarch = 0x004;
    static constexpr std::uint32_t fDeleted = 0x008;
    static constexpr std::uint32_t fOleShape = 0x010;
    static constexpr std::uint32_t fBackground = 0x400;
    // Property ids and bits of the fill's boolean group.
    static constexpr std::uint16_t fillColor = 0x0181;
    static constexpr std::uint16_t fillStyleBooleanProperties = 0x01BF;
    static constexpr std::uint16_t pib = 0x0104;
    static constexpr std::uint16_t pictureId = 0x010B;
    static constexpr std::uint32_t fNoFillHitTest = 0x00000001;
    static constexpr std::uint32_t fFilled = 0x00000010;
    static constexpr std::uint32_t fUseNoFillHitTest = 0x00010000;
    static constexpr std::uint32_t fUsefFilled = 0x00100000;

    std::size_t offset = 0;  // of its SpContainer
    std::uint16_t shapeType = 0;
    std::uint32_t spid = 0;
    std::uint32_t flags = 0;
    std::optional<Anchor> anchor;
    std::vector<ShapeProperty> properties;
    std::optional<std::uint32_t> exObjIdRef;
    std::optional<AnimationInfo> animation;
    std::optional<InteractiveInfo> click;
    // Paragraphs end in '\r', line breaks are '\v', as the format stores them.
    std::u16string text;

    const ShapeProperty* property(std::uint16_t id) const;
    // Drawn with a fill; a shape that says nothing is filled.
    bool filled() const;
    // Takes clicks on its whole area although unfilled.
    bool hitTestedUnfilled() const;
    bool hasAction() const { return click && click->action != InteractiveInfo::II_NoAction; }
    // The picture store entry (from 1) the shape draws, if any.
    std::optional<std::uint32_t> pictureIndex() const;
};

struct Slide {
    std::size_t offset = 0;  // of the Slide record
    std::uint32_t persistIdRef = 0;
    std::uint32_t slideId = 0;
    std::uint32_t layout = 0;
    std::uint32_t masterIdRef = 0;
    std::uint16_t slideFlags = 0;
    ShowInfo show;
    std::uint32_t drawingId = 0;
    std::vector<Shape> shapes;  // back to front, the group shape left out

    bool hidden() const { return show.hidden(); }
};

struct Hyperlink {
    std::uint32_t id = 0;
    std::u16string friendlyName;  // CString instance 0
    std::u16string target;        // instance 1
    std::u16string location;      // instance 3
};

struct MediaClip {
    static constexpr std::uint16_t fLoop = 0x0001;

    std::uint16_t recordType = 0;  // ExMCIMovie or ExAviMovie
    std::uint32_t exObjId = 0;
    std::uint16_t flags = 0;
    std::u16string path;

    bool loops() const { return (flags & fLoop) != 0; }
};

struct OleEmbed {
    std::uint32_t drawAspect = 0;
    std::uint32_t type = 0;
    std::uint32_t exObjId = 0;
    std::uint32_t subType = 0;
    std::uint32_t persistIdRef = 0;
    std::u16string menuName;       // CString instance 1
    std::u16string progId;         // instance 2
    std::u16string clipboardName;  // instance 3
    // The storage persist object: compressed or not, its size when
    // expanded, and its stored bytes (the zlib stream when compressed).
    bool storageCompressed = false;
    std::uint32_t storageSize = 0;
    Bytes storage;
};

struct ExternalObjects {
    std::uint32_t exObjIdSeed = 0;
    std::vector<Hyperlink> hyperlinks;  // in record order
    std::vector<MediaClip> clips;
    std::vector<OleEmbed> embeds;

    const Hyperlink* hyperlink(std::uint32_t id) const;
    // The position of the hyperlink record among all of them, from 0.
    std::optional<std::size_t> hyperlinkIndex(std::uint32_t id) const;
    const MediaClip* clip(std::uint32_t exObjId) const;
    const OleEmbed* embed(std::uint32_t exObjId) const;
};

// One entry of the picture store (FBSE) and what the `Pictures` stream
// holds at its offset.
struct PictureSlot {
    std::uint8_t btWin32 = 0;
    std::uint8_t btMacOS = 0;
    std::uint32_t size = 0;
    std::uint32_t cRef = 0;
    std::uint32_t foDelay = 0;
    // The picture record's type in `Pictures` (0 for an empty slot).
    std::uint16_t pictureRecordType = 0;
    Bytes picture;  // the picture record's body

    bool empty() const { return size == 0; }
};

struct Presentation {
    CurrentUser currentUser;
    std::vector<UserEdit> edits;  // the current edit first
    DocumentInfo document;
    std::vector<Slide> slides;
    ExternalObjects objects;
    std::vector<PictureSlot> pictures;
    std::optional<ole::StoredPropertySet> summary;
    std::optional<ole::StoredPropertySet> documentSummary;
    std::vector<ole::StoredHyperlink> hyperlinkList;  // `_PID_HLINKS`

    // The slide of that identifier, or nullptr.
    const Slide* slideById(std::uint32_t slideId) const;
};

}  // namespace fg::formats::ppt::reader
