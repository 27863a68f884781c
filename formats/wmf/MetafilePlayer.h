#pragma once
// Plays a Windows metafile (without placeable header) onto a canvas. The
// viewport is the target rectangle: in MM_ANISOTROPIC (and MM_ISOTROPIC)
// the logical window set by the metafile is mapped onto it; in every other
// mode one logical unit is one device pixel from the target's corner.
//
// Records are walked with bounds checks; a record that does not fit the
// bytes ends the playing with an error, after everything before it was
// drawn. Records that ask for something impossible (an object slot out of
// range, a zero window extent) and records the pictures never use are
// skipped, as the system skips them.

#include "formats/core/ByteReader.h"
#include "formats/core/Result.h"
#include "formats/wmf/Canvas.h"

namespace fg::formats::wmf {

Status play(Bytes metafile, Canvas& canvas, const DeviceRect& target);

}  // namespace fg::formats::wmf
