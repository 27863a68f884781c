#pragma once
// The icon of every sound clip of the listening test: a loudspeaker with
// red music notes, 32 x 32, as a PNG file.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"

namespace fg::tools::listening_test {

formats::Result<formats::ByteVector> soundIconPng();

}  // namespace fg::tools::listening_test
