#pragma once
// Reads one slide persist object: its SlideAtom, its show settings and the
// shapes of its drawing.

#include "formats/core/Result.h"
#include "formats/ppt/RecordTree.h"
#include "formats/ppt/reader/Presentation.h"

namespace fg::formats::ppt::reader {

class SlideReader {
public:
    // The record is the persist object that the slide list's atom names.
    static Result<Slide> read(const RecordNode& slideRecord, const SlidePersistAtom& persist);
};

}  // namespace fg::formats::ppt::reader
