/*
 * Paints a picture box as its background colour with an optional sunken frame, both read from the
 * record at every paint; it never takes the focus.
 */
#include "platform/qt/PictureBoxWidget.h"

#include "platform/qt/ClassicFrame.h"
#include "platform/qt/Palette.h"

#include <QPainter>

namespace fg::platform::qt {

PictureBoxWidget::PictureBoxWidget(const screens::ControlRecord& record, QWidget* parent)
    : QWidget(parent), record_(record) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(record_.backColour));
    if (record_.border) drawSunkenFrame(painter, rect());
}

}  // namespace fg::platform::qt
