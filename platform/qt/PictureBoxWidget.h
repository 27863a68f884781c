#pragma once
// A picture box: its background colour and, when it has one, a sunken
// frame. Nothing is drawn in it.

#include "screens/common/ControlRecord.h"

#include <QWidget>

namespace fg::platform::qt {

class PictureBoxWidget : public QWidget {
    Q_OBJECT
public:
    PictureBoxWidget(const screens::ControlRecord& record, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const screens::ControlRecord& record_;
};

}  // namespace fg::platform::qt
