/*
 * Recognises a picture file by its leading bytes as a placeable metafile, an icon or a bitmap,
 * tested in that order, then measures or draws it with Qt. pictureNaturalSize and drawPicture use
 * the same order of tests, so a file that would pass two of them is always treated as the first.
 * Metafiles are sized from their placeable header and played through a QPainterCanvas. Icons and
 * bitmaps are decoded to one image and converted with toQImage. makeIcon keeps every image of an
 * icon file, where the other paths keep only one.
 */
#include "platform/qt/picture/Picture.h"

#include "formats/image/Bmp.h"
#include "formats/image/Ico.h"
#include "formats/wmf/MetafilePlayer.h"
#include "formats/wmf/PlaceableHeader.h"
#include "platform/qt/picture/QPainterCanvas.h"
#include "platform/qt/picture/QtImage.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace fg::platform::qt {
namespace {

constexpr int kScreenDpi = 96;
constexpr int kLargeIconSide = 32;

// The image an icon shows at its natural size.
std::optional<formats::Image> iconImage(formats::Bytes file) {
    auto images = formats::readIco(file);
    if (!images.ok()) return std::nullopt;
    for (const formats::Image& image : *images)
        if (image.width == kLargeIconSide && image.height == kLargeIconSide) return image;
    return images->front();
}

int toPixels(int units, int unitsPerInch) {
    // Scales by screen dots over the header's units per inch and rounds to the nearest pixel: 1440
    // units at 1440 per inch give 96 pixels, and 100 units at 1440 per inch give 6.67, rounded to
    // 7.
    return static_cast<int>(std::lround(static_cast<double>(units) * kScreenDpi / unitsPerInch));
}

QSize placeableSize(const formats::wmf::PlaceableHeader& h) {
    // Only the box's extents are kept, not its position: the caller's top-left decides where the
    // picture lands.
    return QSize(toPixels(h.right - h.left, h.inch), toPixels(h.bottom - h.top, h.inch));
}

}  // namespace

std::optional<QSize> pictureNaturalSize(formats::Bytes file) {
    if (formats::wmf::looksLikePlaceableMetafile(file)) {
        auto placeable = formats::wmf::readPlaceableMetafile(file);
        if (!placeable.ok()) return std::nullopt;
        return placeableSize(placeable->header);
    }
    if (formats::looksLikeIco(file)) {
        auto image = iconImage(file);
        if (!image) return std::nullopt;
        return QSize(image->width, image->height);
    }
    if (formats::looksLikeBmp(file)) {
        auto image = formats::readBmp(file);
        if (!image.ok()) return std::nullopt;
        return QSize(image->width, image->height);
    }
    return std::nullopt;
}

void drawPicture(QPainter& painter, QPoint topLeft, formats::Bytes file) {
    if (formats::wmf::looksLikePlaceableMetafile(file)) {
        auto placeable = formats::wmf::readPlaceableMetafile(file);
        // An unreadable placeable metafile draws nothing and returns here; it is not tried again
        // as an icon or a bitmap.
        if (placeable.ok()) drawMetafile(painter, QRect(topLeft, placeableSize(placeable->header)), placeable->metafile);
        return;
    }
    std::optional<formats::Image> image;
    if (formats::looksLikeIco(file)) {
        image = iconImage(file);
    } else if (formats::looksLikeBmp(file)) {
        auto bitmap = formats::readBmp(file);
        if (bitmap.ok()) image = std::move(bitmap).value();
    }
    // Images are drawn unscaled, one device pixel per image pixel, so the drawn size equals the
    // natural size.
    if (image) painter.drawImage(topLeft, toQImage(*image));
}

void drawMetafile(QPainter& painter, QRect target, formats::Bytes metafile) {
    painter.save();
    // Antialiasing is switched off so that edges land on whole pixels as the canvas expects; save
    // and restore give the caller its own hints back.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QPainterCanvas canvas(painter);
    // The viewport's right and bottom are left+width and top+height, one past the last pixel,
    // because QRect's right() is width-1. A 10 x 5 target at (2,3) gives a viewport from 2,3 to
    // 12,8.
    const formats::wmf::DeviceRect viewport{static_cast<double>(target.left()), static_cast<double>(target.top()),
                                            static_cast<double>(target.left() + target.width()),
                                            static_cast<double>(target.top() + target.height())};
    // A fault ends the picture where it stands; what was drawn stays.
    (void)formats::wmf::play(metafile, canvas, viewport);
    painter.restore();
}

QIcon makeIcon(formats::Bytes icoFile) {
    QIcon icon;
    auto images = formats::readIco(icoFile);
    if (!images.ok()) return icon;
    // Each image becomes its own pixmap, so Qt can pick the nearest size for each place the icon
    // is shown.
    for (const formats::Image& image : *images) icon.addPixmap(QPixmap::fromImage(toQImage(image)));
    return icon;
}

}  // namespace fg::platform::qt
