#include "platform/qt/OleContainerWidget.h"

#include "platform/qt/ClassicFrame.h"
#include "platform/qt/Palette.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace fg::platform::qt {

namespace {
constexpr int kFrameWidth = 2;
}

OleContainerWidget::OleContainerWidget(const screens::ControlRecord& record, std::optional<HostedObject> object,
                                       QWidget* parent)
    : QWidget(parent), record_(record), object_(std::move(object)) {
    setFocusPolicy(Qt::StrongFocus);
}

QRect OleContainerWidget::inside() const {
    const int frame = record_.border ? kFrameWidth : 0;
    return rect().adjusted(frame, frame, -frame, -frame);
}

void OleContainerWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(record_.backColour));
    if (object_) {
        // Size mode clip: the picture at its natural size, cut at the inside's edges.
        painter.save();
        painter.setClipRect(inside());
        object_->paintCachedPicture(painter, QRect(inside().topLeft(), object_->naturalSize()));
        painter.restore();
    }
    if (record_.border) drawSunkenFrame(painter, rect());
}

void OleContainerWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && object_) emit verbRequested(0);
}

namespace {
bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}
}  // namespace

void OleContainerWidget::keyPressEvent(QKeyEvent* event) {
    if (isEnter(*event) && object_) {
        // A held key repeats, and one press is one activation. The window
        // system sends each repeat as a release and a press of one moment;
        // Qt marks them only when both are waiting together, which they are
        // not while the program was busy starting a server.
        const bool repeat = event->isAutoRepeat() || (enterReleasedAt_ && *enterReleasedAt_ == event->timestamp());
        if (!repeat) emit verbRequested(0);
        return;
    }
    QWidget::keyPressEvent(event);
}

void OleContainerWidget::keyReleaseEvent(QKeyEvent* event) {
    if (isEnter(*event)) enterReleasedAt_ = event->timestamp();
    QWidget::keyReleaseEvent(event);
}

void OleContainerWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (object_) emit verbMenuRequested(event->globalPos());
}

}  // namespace fg::platform::qt
