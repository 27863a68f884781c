#pragma once
// A command button in the classic look: its face in the button colour (or,
// graphical, its own background colour), a raised frame, the caption wrapped
// and centred, a focus mark. A click, the space bar or Enter presses it; it
// is never a default or cancel button.

#include "screens/common/ControlRecord.h"

#include <QAbstractButton>

namespace fg::platform::qt {

class CommandButtonWidget : public QAbstractButton {
    Q_OBJECT
public:
    CommandButtonWidget(const screens::ControlRecord& record, const screens::Font& font, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const screens::ControlRecord& record_;
    screens::Font font_;
};

}  // namespace fg::platform::qt
