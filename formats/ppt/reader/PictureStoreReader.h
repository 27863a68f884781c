#pragma once
// Reads the picture store of the drawing group (one FBSE per slot) and finds
// each slot's picture record in the `Pictures` stream at the slot's offset.

#include "formats/core/Result.h"
#include "formats/ppt/RecordTree.h"
#include "formats/ppt/reader/Presentation.h"

#include <vector>

namespace fg::formats::ppt::reader {

class PictureStoreReader {
public:
    static Result<std::vector<PictureSlot>> read(const RecordNode& bstoreContainer, Bytes picturesStream);
};

}  // namespace fg::formats::ppt::reader
