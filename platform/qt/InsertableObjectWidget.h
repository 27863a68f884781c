#pragma once
// An insertable object placed directly on a screen: its cached picture drawn
// over the whole control, no frame, no caption. A double-click runs the
// object's primary verb.

#include "platform/qt/HostedObject.h"

#include <QWidget>

#include <optional>

namespace fg::platform::qt {

class InsertableObjectWidget : public QWidget {
    Q_OBJECT
public:
    InsertableObjectWidget(std::optional<HostedObject> object, QWidget* parent);

    const HostedObject* object() const { return object_ ? &*object_ : nullptr; }

signals:
    void verbRequested(int verb);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::optional<HostedObject> object_;
};

}  // namespace fg::platform::qt
