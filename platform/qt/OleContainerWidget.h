#pragma once
// An OLE container box: filled with its background colour, the sunken frame
// around it; it takes the focus.

#include "screens/common/ControlRecord.h"

#include <QWidget>

namespace fg::qt {

class OleContainerWidget : public QWidget {
    Q_OBJECT
public:
    OleContainerWidget(const screens::ControlRecord& record, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const screens::ControlRecord& record_;
};

}  // namespace fg::qt
