#pragma once
// Reads a committed asset of the wrong-code screen's sound object from the
// source tree (FG_SOURCE_DIR, set by ctest).

#include "formats/core/ByteWriter.h"

#include <string>

namespace fg::test {

// The bytes of assets/wrong_code_sound/<name>; empty when it cannot be read.
formats::ByteVector readSoundAsset(const std::string& name);

}  // namespace fg::test
