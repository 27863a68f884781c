/*
 * Holds the one list of record types as an X-macro: each entry pairs a name with its 16-bit
 * number, and each user passes a macro X that expands a single entry. The enum below and
 * recordTypeName both expand this same list, so an entry added here gets an enumerator and a name
 * together. Numbers must stay distinct. The enum alone would accept a duplicate, but the name
 * lookup's switch would then have two equal case labels and fail to compile.
 */
#pragma once
// Record type numbers of the presentation format and of the drawing records
// it embeds, with their names. FG_PPT_RECORD_TYPES is the one table: the enum
// and the name lookup are both generated from it.

#include <cstdint>
#include <string_view>

namespace fg::formats::ppt {

// Each name becomes an enumerator and is also stringified as the returned name, so it must be a
// valid identifier. Each number must fit the enum's uint16_t, or the enumerator is ill-formed.
// Every entry but the last ends with a backslash, so an entry added at the end needs one put on
// the line before it.
#define FG_PPT_RECORD_TYPES(X)                \
    X(Document, 0x03E8)                   \
    X(DocumentAtom, 0x03E9)               \
    X(EndDocumentAtom, 0x03EA)            \
    X(Slide, 0x03EE)                      \
    X(SlideAtom, 0x03EF)                  \
    X(Notes, 0x03F0)                      \
    X(NotesAtom, 0x03F1)                  \
    X(Environment, 0x03F2)                \
    X(SlidePersistAtom, 0x03F3)           \
    X(MainMaster, 0x03F8)                 \
    X(SlideShowSlideInfoAtom, 0x03F9)     \
    X(SlideShowDocInfoAtom, 0x0401)       \
    X(ExObjList, 0x0409)                  \
    X(ExObjListAtom, 0x040A)              \
    X(PPDrawingGroup, 0x040B)             \
    X(PPDrawing, 0x040C)                  \
    X(FontCollection, 0x07D5)             \
    X(SoundCollection, 0x07E4)            \
    X(SoundCollectionAtom, 0x07E5)        \
    X(Sound, 0x07E6)                      \
    X(SoundData, 0x07E7)                  \
    X(ColorSchemeAtom, 0x07F0)            \
    X(ExObjRefAtom, 0x0BC1)               \
    X(TextHeaderAtom, 0x0F9F)             \
    X(TextCharsAtom, 0x0FA0)              \
    X(StyleTextPropAtom, 0x0FA1)          \
    X(TxMasterStyleAtom, 0x0FA3)          \
    X(TextBytesAtom, 0x0FA8)              \
    X(FontEntityAtom, 0x0FB7)             \
    X(CString, 0x0FBA)                    \
    X(ExOleObjAtom, 0x0FC3)               \
    X(Handout, 0x0FC9)                    \
    X(ExOleEmbed, 0x0FCC)                 \
    X(ExOleEmbedAtom, 0x0FCD)             \
    X(ExHyperlinkAtom, 0x0FD3)            \
    X(ExHyperlink, 0x0FD7)                \
    X(SlideListWithText, 0x0FF0)          \
    X(AnimationInfoAtom, 0x0FF1)          \
    X(InteractiveInfo, 0x0FF2)            \
    X(InteractiveInfoAtom, 0x0FF3)        \
    X(UserEditAtom, 0x0FF5)               \
    X(CurrentUserAtom, 0x0FF6)            \
    X(ExMediaAtom, 0x1004)                \
    X(ExVideoContainer, 0x1005)           \
    X(ExMCIMovie, 0x1007)                 \
    X(ExOleObjStg, 0x1011)                \
    X(AnimationInfo, 0x1014)              \
    X(ProgTags, 0x1388)                   \
    X(ProgBinaryTag, 0x138A)              \
    X(BinaryTagDataBlob, 0x138B)          \
    X(PersistDirectoryAtom, 0x1772)       \
    X(VisualShapeAtom, 0x2AFB)            \
    X(VisualPageAtom, 0x2B01)             \
    X(BuildList, 0x2B02)                  \
    X(OfficeArtDggContainer, 0xF000)      \
    X(OfficeArtBStoreContainer, 0xF001)   \
    X(OfficeArtDgContainer, 0xF002)       \
    X(OfficeArtSpgrContainer, 0xF003)     \
    X(OfficeArtSpContainer, 0xF004)       \
    X(OfficeArtFDGGBlock, 0xF006)         \
    X(OfficeArtFBSE, 0xF007)              \
    X(OfficeArtFDG, 0xF008)               \
    X(OfficeArtFSPGR, 0xF009)             \
    X(OfficeArtFSP, 0xF00A)               \
    X(OfficeArtFOPT, 0xF00B)              \
    X(OfficeArtClientTextbox, 0xF00D)     \
    X(OfficeArtClientAnchor, 0xF010)      \
    X(OfficeArtClientData, 0xF011)        \
    X(OfficeArtBlipWMF, 0xF01B)           \
    X(OfficeArtBlipJPEG, 0xF01D)          \
    X(OfficeArtBlipPNG, 0xF01E)           \
    X(OfficeArtSplitMenuColorContainer, 0xF11E) \
    X(TimeConditionContainer, 0xF125)     \
    X(TimeNodeAtom, 0xF127)               \
    X(TimeConditionAtom, 0xF128)          \
    X(TimeModifierAtom, 0xF129)           \
    X(TimeBehaviorContainer, 0xF12A)      \
    X(TimeAnimateBehaviorContainer, 0xF12B) \
    X(TimeEffectBehaviorContainer, 0xF12D)  \
    X(TimeSetBehaviorContainer, 0xF131)   \
    X(TimeBehaviorAtom, 0xF133)           \
    X(TimeAnimateBehaviorAtom, 0xF134)    \
    X(TimeEffectBehaviorAtom, 0xF136)     \
    X(TimeSetBehaviorAtom, 0xF13A)        \
    X(TimeClientVisualElement, 0xF13C)    \
    X(TimePropertyList, 0xF13D)           \
    X(TimeStringList, 0xF13E)             \
    X(TimeAnimationValueList, 0xF13F)     \
    X(TimeSequenceDataAtom, 0xF141)       \
    X(TimeVariant, 0xF142)                \
    X(TimeAnimationValueAtom, 0xF143)     \
    X(ExtTimeNodeContainer, 0xF144)

// The fixed uint16_t base lets a header's 16-bit type field convert to and from the enum with
// static_cast, including numbers that have no enumerator, as recordTypeName does with its
// argument.
enum class RecordType : std::uint16_t {
// Expands each entry to "name = number,"; the trailing comma after the last entry is allowed in an
// enum.
#define FG_PPT_RECORD_ENUM(name, number) name = number,
    FG_PPT_RECORD_TYPES(FG_PPT_RECORD_ENUM)
#undef FG_PPT_RECORD_ENUM
};

// The record's name, or an empty view for a number not in the table.
std::string_view recordTypeName(std::uint16_t type);

}  // namespace fg::formats::ppt
