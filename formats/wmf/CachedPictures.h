#pragma once
// The metafiles that embedded objects keep as their cached pictures.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "formats/image/Image.h"

#include <string>

namespace fg::formats::wmf {

// An object shown as an icon: the 32 x 32 icon centred at the top of a
// 96 x 75 unit picture (a mask blit with SRCAND, the colour bitmap with
// SRCINVERT, then the "IconOnly" comment), the caption in 8-unit Tahoma
// centred below it, and comments naming the icon's file and index. The
// caption is stored in Windows-1251; `iconPath` is stored with its NUL.
Made<ByteVector> buildIconAndLabelMetafile(const Image& icon32, std::u16string_view caption, std::string_view iconPath);

// A bitmap stretched with SRCCOPY over a logical window `extent` units
// square (the object's HIMETRIC size), so that it fills whatever rectangle
// the picture is drawn into.
Made<ByteVector> buildStretchedBitmapMetafile(const Image& image, int extent);

}  // namespace fg::formats::wmf
