#include "platform/qt/OleContainerWidget.h"

#include "platform/qt/ClassicFrame.h"
#include "platform/qt/Palette.h"

#include <QPainter>

namespace fg::qt {

OleContainerWidget::OleContainerWidget(const screens::ControlRecord& record, QWidget* parent)
    : QWidget(parent), record_(record) {
    setFocusPolicy(Qt::StrongFocus);
}

void OleContainerWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(record_.backColour));
    if (record_.border) drawSunkenFrame(painter, rect());
}

}  // namespace fg::qt
