#pragma once
// Writes an animation as a GIF89a file: header, logical screen descriptor,
// global colour table, the NETSCAPE2.0 loop extension when a loop count is
// given, then per frame a Graphic Control Extension, an image descriptor
// (with its local colour table, if any) and the LZW image data in
// sub-blocks of up to 255 bytes; the trailer ends it.

#include "formats/core/ByteWriter.h"
#include "formats/gif/GifAnimation.h"

namespace fg::formats {

// Throws std::invalid_argument when the animation is not one a GIF can hold
// (sizes beyond 16 bits, frames outside the screen, too many colours,
// indices beyond the colour table): faults of the caller, not of any input.
ByteVector writeGif(const GifAnimation& animation);

}  // namespace fg::formats
