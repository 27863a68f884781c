/*
 * Paints the windowless controls straight onto the screen's painter, each from its record's pixel
 * bounds. Labels go through the cached caption layout, shapes are four one-pixel fills, and images
 * use the shared picture drawer. Labels and images save and restore the painter around their clip,
 * so the caller can paint them one after another.
 */
#include "platform/qt/SurfaceControls.h"

#include "platform/qt/Palette.h"
#include "platform/qt/TextLayout.h"
#include "platform/qt/picture/Picture.h"

namespace fg::platform::qt {

using namespace screens;

void paintLabel(QPainter& painter, const ControlItem& label, const Font& font) {
    const ControlRecord& record = label.record();
    const QRect box = label.pixelBounds();
    painter.save();
    painter.setClipRect(box);
    painter.fillRect(box, toQColor(record.backColour));
    painter.setPen(toQColor(record.foreColour));
    const CaptionFont captionFont(toQFont(font));
    int top = box.top();
    for (const CaptionLine& line : layOutCaption(QString::fromStdU16String(record.caption), captionFont, box.width())) {
        // QRect::bottom() is top + height - 1, so a line starting at bottom + 1 or below lies
        // wholly outside the box. A line that is partly inside is still drawn and clipped.
        if (top >= box.bottom() + 1) break;
        int left = box.left();
        // For example, a 100-pixel box and a 60-pixel line give a centred left of box.left() + 20.
        // Right alignment would give box.left() + 40.
        if (record.alignment == Alignment::Centre) left += (box.width() - line.width) / 2;
        if (record.alignment == Alignment::Right) left += box.width() - line.width;
        captionFont.draw(painter, QPoint(left, top + captionFont.ascent()), line.text);
        top += captionFont.height();
    }
    painter.restore();
}

void paintShape(QPainter& painter, const ControlItem& shape) {
    const QRect box = shape.pixelBounds();
    if (box.isEmpty()) return;
    const QColor ink = toQColor(shape.record().foreColour);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), ink);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), ink);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), ink);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), ink);
}

void paintImage(QPainter& painter, const ControlItem& image) {
    const PictureField& picture = image.record().picture;
    if (!picture.hasPicture()) return;
    painter.save();
    painter.setClipRect(image.pixelBounds());
    platform::qt::drawPicture(painter, image.pixelBounds().topLeft(), picture.file);
    painter.restore();
}

}  // namespace fg::platform::qt
