#pragma once
// Reads a stored screen description into a ScreenRecord. Texts are decoded
// from Windows-1251; pictures and object data stay views into the stored
// bytes, which must outlive the record. A description that is cut short or
// malformed gives an error, never a read outside the bytes.

#include "formats/core/Result.h"
#include "screens/common/ScreenRecord.h"

namespace fg::screens {

formats::Result<ScreenRecord> readDescription(std::span<const std::byte> stored);

}  // namespace fg::screens
