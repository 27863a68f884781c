#pragma once
// Writes a presentation in the 97-2003 binary format: the streams of its
// compound file (`PowerPoint Document` in one full save, `Current User`
// pointing at that save, the picture store `Pictures` and the two
// property-set streams), or the whole compound file.

#include "formats/cfb/ClassId.h"
#include "formats/cfb/CompoundFileWriter.h"
#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "formats/ppt/model/Presentation.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace fg::formats::ppt {

struct NamedStream {
    std::u16string_view name;
    const ByteVector* data;
};

struct PresentationStreams {
    static constexpr std::u16string_view kPowerPointDocument = u"PowerPoint Document";
    static constexpr std::u16string_view kCurrentUser = u"Current User";
    static constexpr std::u16string_view kPictures = u"Pictures";
    static constexpr std::u16string_view kSummaryInformation = u"\x05SummaryInformation";
    static constexpr std::u16string_view kDocumentSummaryInformation = u"\x05" u"DocumentSummaryInformation";

    ByteVector powerPointDocument;
    ByteVector currentUser;
    ByteVector pictures;
    ByteVector summaryInformation;
    ByteVector documentSummaryInformation;

    // Every stream with its name, in the order a compound file lists them.
    std::vector<NamedStream> streams() const {
        return {{kPictures, &pictures},
                {kCurrentUser, &currentUser},
                {kSummaryInformation, &summaryInformation},
                {kPowerPointDocument, &powerPointDocument},
                {kDocumentSummaryInformation, &documentSummaryInformation}};
    }
};

// The class of the compound file's root: a whole presentation, or a
// one-slide presentation embedded in another.
enum class DocumentClass { Show, Slide };

// `PowerPoint.Show.8` and `PowerPoint.Slide.8`.
inline constexpr cfb::ClassId CLSID_PowerPointShow8 =
    cfb::ClassId::fromFields(0x64818D10, 0x4F9B, 0x11CF, {0x86, 0xEA, 0x00, 0xAA, 0x00, 0xB9, 0x29, 0xE8});
inline constexpr cfb::ClassId CLSID_PowerPointSlide8 =
    cfb::ClassId::fromFields(0x64818D11, 0x4F9B, 0x11CF, {0x86, 0xEA, 0x00, 0xAA, 0x00, 0xB9, 0x29, 0xE8});

constexpr cfb::ClassId classIdOf(DocumentClass documentClass) {
    return documentClass == DocumentClass::Show ? CLSID_PowerPointShow8 : CLSID_PowerPointSlide8;
}

class PresentationWriter {
public:
    // Drawing ids are 12 bits; the three masters take the first ones.
    static constexpr std::size_t kMaxSlides = 4092;
    // Shape ids of a drawing: the group and the background take two.
    static constexpr std::size_t kMaxShapesPerSlide = 1022;
    static constexpr std::size_t kMaxTextLength = 0xFFFF;
    static constexpr std::size_t kMaxFonts = 0x0FFF;
    static constexpr std::size_t kMaxPictures = 0x0FFF;

    // Fails, without writing anything, on input the format cannot hold: too
    // many slides, shapes, fonts or pictures; an index (target slide,
    // picture, clip, object, font) out of range; a text too long or with a
    // paragraph break inside a run; a property text outside code page 1251;
    // a metafile without its placeable header; a stream over 4 GiB.
    static Result<PresentationStreams> write(const model::Presentation& presentation);
};

inline Result<PresentationStreams> writePresentation(const model::Presentation& presentation) {
    return PresentationWriter::write(presentation);
}

// The compound file's contents: a root of the given class over the streams,
// in the order `streams()` lists them; the streams are viewed, not copied.
// A host that keeps streams of its own beside them inserts its entries.
cfb::CompoundFileContents presentationFileContents(const PresentationStreams& streams, DocumentClass documentClass,
                                                   cfb::FileTime modified);

// The whole compound file, its root of the given class.
Result<ByteVector> writePresentationFile(const model::Presentation& presentation, DocumentClass documentClass);

}  // namespace fg::formats::ppt
