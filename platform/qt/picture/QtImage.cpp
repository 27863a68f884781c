/*
 * Copies a decoded image into a new ARGB32 QImage one pixel at a time, row by row, so the result
 * holds its own pixels.
 */
#include "platform/qt/picture/QtImage.h"

namespace fg::platform::qt {

QImage toQImage(const formats::Image& image) {
    QImage out(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width; ++x) row[x] = image.at(x, y);
    }
    return out;
}

}  // namespace fg::platform::qt
