#pragma once
// The start screen's three pictures as placeable metafiles: the product
// logo, the banner with the program's name and the advert box. Texts are
// placed with the given font's widths (Tahoma bold) and carry them as
// spacing arrays, so that they stand where they were centred whatever face
// draws them.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "tools/picture_gen/GlyphWidths.h"

namespace fg::tools {

formats::Result<formats::ByteVector> buildLogo(GlyphWidths& widths);
formats::Result<formats::ByteVector> buildBanner(GlyphWidths& widths);
formats::Result<formats::ByteVector> buildAdvert(GlyphWidths& widths);

}  // namespace fg::tools
