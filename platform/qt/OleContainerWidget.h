#pragma once
// An OLE container box: filled with its background colour, the object's
// cached picture at its natural size from the top-left corner of the inside,
// clipped, and the sunken frame around it. It takes the focus; a double-click
// or Enter runs the object's primary verb (a held Enter once), a right-click
// offers its verbs.

#include "platform/qt/HostedObject.h"
#include "screens/common/ControlRecord.h"

#include <QWidget>

#include <optional>

namespace fg::platform::qt {

class OleContainerWidget : public QWidget {
    Q_OBJECT
public:
    OleContainerWidget(const screens::ControlRecord& record, std::optional<HostedObject> object, QWidget* parent);

    const HostedObject* object() const { return object_ ? &*object_ : nullptr; }
    // The inside of the box, where the picture is drawn.
    QRect inside() const;

signals:
    // The user asked for a verb of the object: 0 the primary one.
    void verbRequested(int verb);
    // The user asked for the menu of the object's verbs at a place on the screen.
    void verbMenuRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const screens::ControlRecord& record_;
    std::optional<HostedObject> object_;
    // When Enter was last let go, in the window system's time.
    std::optional<quint64> enterReleasedAt_;
};

}  // namespace fg::platform::qt
