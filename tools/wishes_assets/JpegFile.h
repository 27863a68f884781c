#pragma once
// JPEG encoding of a painted picture with Debian's libjpeg, at fixed
// settings so that the same picture always gives the same bytes.

#include "formats/core/ByteWriter.h"

class QImage;

namespace fg::tools {

formats::ByteVector encodeJpeg(const QImage& image, int quality);

}  // namespace fg::tools
