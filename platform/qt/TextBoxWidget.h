#pragma once
// A single-line text box in the classic look: a two-pixel sunken frame
// around a line that scrolls, showing the password character in place of
// each typed character when it has one.

#include "screens/common/ControlRecord.h"

#include <QLineEdit>
#include <QWidget>

namespace fg::platform::qt {

class TextBoxWidget : public QWidget {
    Q_OBJECT
public:
    TextBoxWidget(const screens::ControlRecord& record, const screens::Font& font, QWidget* parent);

    // The text as typed, not as shown.
    QString text() const { return edit_->text(); }
    QLineEdit* edit() const { return edit_; }

    // Takes the colours again from the current colour scheme.
    void refreshColours();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:

    const screens::ControlRecord& record_;
    QLineEdit* edit_;
};

}  // namespace fg::platform::qt
