#pragma once
// The narration icon: a loudspeaker with red notes, 32 x 32 pixels in 16
// colours, stored as a 4-bit palette PNG.

#include "formats/core/ByteWriter.h"

namespace fg::tools {

formats::ByteVector soundIconPng();

}  // namespace fg::tools
