#pragma once
// Reads the document's list of external objects: hyperlinks with their
// strings, linked clips with their paths and loop flags, and embedded
// documents with their storage persist objects.

#include "formats/core/Result.h"
#include "formats/ppt/RecordTree.h"
#include "formats/ppt/reader/PersistDirectory.h"
#include "formats/ppt/reader/Presentation.h"

namespace fg::formats::ppt::reader {

class ExternalObjectsReader {
public:
    static Result<ExternalObjects> read(const RecordNode& exObjList, const PersistDirectory& persist);
};

}  // namespace fg::formats::ppt::reader
