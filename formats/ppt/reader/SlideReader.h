#pragma once
// Reads one slide persist object: its SlideAtom, its show settings with the
// sound its transition plays, and the shapes of its drawing.

#include "formats/core/Result.h"
#include "formats/ppt/RecordTree.h"
#include "formats/ppt/reader/Presentation.h"

namespace fg::formats::ppt::reader {

class SlideReader {
public:
    // The record is the persist object that the slide list's atom names;
    // the sounds are the document's collection, which the transition's
    // sound must be in.
    static Result<Slide> read(const RecordNode& slideRecord, const SlidePersistAtom& persist,
                              const std::vector<EmbeddedSound>& sounds);
};

}  // namespace fg::formats::ppt::reader
