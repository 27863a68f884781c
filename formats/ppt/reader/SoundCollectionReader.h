#pragma once
// Reads the document's collection of embedded sounds: each sound's name,
// extension, number and the bytes of its file.

#include "formats/core/Result.h"
#include "formats/ppt/RecordTree.h"
#include "formats/ppt/reader/Presentation.h"

#include <vector>

namespace fg::formats::ppt::reader {

class SoundCollectionReader {
public:
    // Sounds in record order. A number that is no decimal number of 32 bits,
    // or two sounds of one number, are errors.
    static Result<std::vector<EmbeddedSound>> read(const RecordNode& soundCollection);
};

}  // namespace fg::formats::ppt::reader
