#pragma once
// Stored objects stand inline in a screen description; their own header
// gives their length, and the description goes on right after them.

#include "formats/core/ByteReader.h"
#include "screens/common/ControlRecord.h"

namespace fg::screens {

// Takes one stored object of a container kind off the reader: the header and
// exactly the length that it gives.
formats::Result<formats::Bytes> takeObjectData(formats::ByteReader& in, ControlKind kind);

}  // namespace fg::screens
