#pragma once
// Reads one slide persist object: its SlideAtom, its show settings and the
// shapes of its drawing.

#include "formats/core/Result.h"
#include "formats/ppt/RecordTree.h"
#include "formats/ppt/reader/Presentation.h"

namespace fg::formats::ppt::reader {

class SlideReader {
public:
    // persistIdRef and slideId come from the slide list; the record is the
    // persist object they name.
    static Result<Slide> read(const RecordNode& slideRecord, std::uint32_t persistIdRef, std::uint32_t slideId);
};

}  // namespace fg::formats::ppt::reader
