#pragma once
// The presentations that the build stores in the greeting screen's objects,
// read from the built assets (FG_ASSETS_DIR, else "assets").

#include "formats/core/ByteReader.h"

#include <string>

namespace fg::testing {

// The compound file inside the object data of greeting/<objectFile>, as the
// build wrote it; each file is read once.
formats::Bytes greetingObjectFile(const std::string& objectFile);

}  // namespace fg::testing
