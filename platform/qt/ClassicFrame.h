#pragma once
// The classic 3-D look: two-pixel raised and sunken frames drawn in the
// scheme's button highlight, light, shadow and dark shadow colours.

#include <QPainter>
#include <QRect>

namespace fg::platform::qt {

// A sunken frame, two pixels wide, on the outer edge of rect (text boxes,
// picture boxes and object containers).
void drawSunkenFrame(QPainter& painter, const QRect& rect);
// A raised button frame; pressed, the button looks pushed in.
void drawButtonFrame(QPainter& painter, const QRect& rect, bool pressed);
// The dotted focus mark inside a button.
void drawFocusMark(QPainter& painter, const QRect& rect);

}  // namespace fg::platform::qt
