#pragma once
// A PNG file of a picture: 8-bit RGBA, no interlace, one compressed
// stream at the best compression, so the same picture always gives the
// same bytes.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "formats/image/Image.h"

namespace fg::tools::listening_test {

formats::Result<formats::ByteVector> writePng(const formats::Image& image);

}  // namespace fg::tools::listening_test
