#pragma once
// Writes a presentation in the 97-2003 binary format as the streams of a
// compound file: `PowerPoint Document` in one full save (the document, its
// master, its slides, the persist directory and the user edit), `Current
// User` pointing at that edit, and the two property-set streams.

#include "formats/core/Result.h"
#include "formats/ppt/PresentationDocument.h"

namespace fg::formats::ppt {

class PresentationWriter {
public:
    // Drawing ids are 12 bits and the master takes the first one.
    static constexpr std::size_t kMaxSlides = 4094;
    static constexpr std::size_t kMaxTextLength = 0xFFFF;
    static constexpr std::size_t kMaxFonts = 0x0FFF;

    // Persist ids: the document, the main master, then the slides in order.
    static constexpr std::uint32_t kDocumentPersistId = 1;
    static constexpr std::uint32_t kMainMasterPersistId = 2;
    static constexpr std::uint32_t kFirstSlidePersistId = 3;
    // Slide ids: the master's has the top bit set, slides count from 256.
    static constexpr std::uint32_t kMainMasterSlideId = 0x80000000;
    static constexpr std::uint32_t kFirstSlideId = 256;

    // Fails on input the format cannot hold: too many slides or fonts, a
    // text or font name too long, a property text outside code page 1251.
    static Result<PresentationStreams> write(const PresentationDocument& document);
};

inline Result<PresentationStreams> writePresentation(const PresentationDocument& document) {
    return PresentationWriter::write(document);
}

}  // namespace fg::formats::ppt
