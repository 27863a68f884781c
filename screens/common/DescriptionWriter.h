#pragma once
// Writes a screen description in its stored form: used by the build-time
// description compiler and by tests. Only the values that differ from the
// defaults (the screen's, or the control kind's) are stored; the reader
// fills in the defaults, so that reading gives back the record written.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "screens/common/ScreenRecord.h"

namespace fg::screens {

// Fails on a value that the stored form cannot hold: a text with a character
// outside Windows-1251 or longer than 65,535 bytes, bounds outside the 16-bit
// range, a control name that is not an identifier of 1 to 40 characters,
// more than 65,535 controls.
formats::Made<formats::ByteVector> writeDescription(const ScreenRecord& screen);

}  // namespace fg::screens
