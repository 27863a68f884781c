#pragma once
// The listening test's compound file, as the build stores it in the
// greeting screen's lower presentation object.

#include "formats/core/ByteReader.h"

namespace fg::testing {

// The compound file inside the object data; read once.
formats::Bytes listeningTestFile();

}  // namespace fg::testing
