/*
 * Draws the classic frames and focus mark as one-pixel filled rectangles in system colours
 * resolved in the current scheme. Each frame is two rings, the outer on the rect's edge and the
 * inner one pixel in; which colours go top-left and which bottom-right decides whether it looks
 * raised, sunken or pushed in.
 */
#include "platform/qt/ClassicFrame.h"

#include "platform/qt/Palette.h"

namespace fg::platform::qt {

using namespace screens;

namespace {
// One ring of a frame: top and left edges in one colour, bottom and right in another.
void drawRing(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    // The top and left edges stop one pixel short, so the bottom-right colour owns the top-right
    // and bottom-left corners: for a 10×10 rect at the origin the top row covers x 0 to 8 and the
    // right column x 9, y 0 to 9.
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}
}  // namespace

void drawSunkenFrame(QPainter& painter, const QRect& rect) {
    drawRing(painter, rect, systemQColor(COLOR_BTNSHADOW), systemQColor(COLOR_BTNHIGHLIGHT));
    drawRing(painter, rect.adjusted(1, 1, -1, -1), systemQColor(COLOR_3DDKSHADOW), systemQColor(COLOR_3DLIGHT));
}

void drawButtonFrame(QPainter& painter, const QRect& rect, bool pressed) {
    if (pressed) {
        // Pushed in, each ring is one colour all round, the darker one outside.
        drawRing(painter, rect, systemQColor(COLOR_3DDKSHADOW), systemQColor(COLOR_3DDKSHADOW));
        drawRing(painter, rect.adjusted(1, 1, -1, -1), systemQColor(COLOR_BTNSHADOW), systemQColor(COLOR_BTNSHADOW));
        return;
    }
    drawRing(painter, rect, systemQColor(COLOR_BTNHIGHLIGHT), systemQColor(COLOR_3DDKSHADOW));
    drawRing(painter, rect.adjusted(1, 1, -1, -1), systemQColor(COLOR_3DLIGHT), systemQColor(COLOR_BTNSHADOW));
}

void drawFocusMark(QPainter& painter, const QRect& rect) {
    // Every other pixel, as the system's focus rectangle.
    const QColor ink = systemQColor(COLOR_BTNTEXT);
    // Dots fall on even offsets from the left and top; the right and bottom edges are dotted at
    // their own coordinates whatever their parity.
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        painter.fillRect(QRect(x, rect.top(), 1, 1), ink);
        painter.fillRect(QRect(x, rect.bottom(), 1, 1), ink);
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        painter.fillRect(QRect(rect.left(), y, 1, 1), ink);
        painter.fillRect(QRect(rect.right(), y, 1, 1), ink);
    }
}

}  // namespace fg::platform::qt
