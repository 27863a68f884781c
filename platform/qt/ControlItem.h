#pragma once
// A control of a loaded screen: its record and, for a kind with a window of
// its own, its widget. Handed out to handlers as a counted Control reference.

#include "screens/common/ControlRecord.h"
#include "screens/common/Platform.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace fg::platform::qt {

class ControlItem : public screens::Control {
public:
    explicit ControlItem(const screens::ControlRecord& record);

    const screens::ControlRecord& record() const { return record_; }
    // The control's box in pixels of the client area.
    QRect pixelBounds() const { return bounds_; }
    std::string displayName() const override { return record_.displayName(); }

    QWidget* widget() const { return widget_; }
    void setWidget(QWidget* widget) { widget_ = widget; }

private:
    screens::ControlRecord record_;
    QRect bounds_;
    QPointer<QWidget> widget_;
};

QRect toPixels(const screens::TwipsRect& bounds);

}  // namespace fg::platform::qt
