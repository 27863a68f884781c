#include "platform/qt/InsertableObjectWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace fg::platform::qt {

InsertableObjectWidget::InsertableObjectWidget(std::optional<HostedObject> object, QWidget* parent)
    : QWidget(parent), object_(std::move(object)) {
    // What the host draws beyond the picture, and whether it takes the focus,
    // are its own defaults: here nothing, and no focus.
    setFocusPolicy(Qt::NoFocus);
}

void InsertableObjectWidget::paintEvent(QPaintEvent*) {
    if (!object_) return;
    QPainter painter(this);
    // The picture's logical window is mapped onto the whole control.
    object_->paintCachedPicture(painter, rect());
}

void InsertableObjectWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && object_) emit verbRequested(0);
}

}  // namespace fg::platform::qt
