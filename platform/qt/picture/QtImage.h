#pragma once
// Our decoded pictures as Qt images.

#include "formats/image/Image.h"

#include <QImage>

namespace fg::platform::qt {

// Pixels 0xAARRGGBB are Qt's ARGB32 (not premultiplied).
QImage toQImage(const formats::Image& image);

}  // namespace fg::platform::qt
