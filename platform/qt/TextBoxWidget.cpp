/*
 * Builds a text box as a frameless line edit inside a widget that paints the background and the
 * sunken frame. The edit is inset by the frame width on each resize. Font, text, colours and an
 * optional password character come from the control record. The widget keeps only a reference to
 * that record, so the record must outlive it.
 */
#include "platform/qt/TextBoxWidget.h"

#include "platform/qt/ClassicFrame.h"
#include "platform/qt/Palette.h"

#include <QPainter>
#include <QProxyStyle>

#include <limits>

namespace fg::platform::qt {

using namespace screens;

namespace {

constexpr int kFrameWidth = 2;

// Shows the text box's own password character, at once, for every character.
class PasswordStyle : public QProxyStyle {
public:
    // The proxy is built on the Fusion style, and every other hint and all drawing pass through to
    // it.
    explicit PasswordStyle(char16_t mask) : QProxyStyle(QStringLiteral("Fusion")), mask_(mask) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return mask_;
        // A zero delay shows the mask at once instead of briefly showing each typed character.
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    char16_t mask_;
};

}  // namespace

TextBoxWidget::TextBoxWidget(const ControlRecord& record, const Font& font, QWidget* parent)
    : QWidget(parent), record_(record), edit_(new QLineEdit(this)) {
    edit_->setFrame(false);
    edit_->setFont(toQFont(font));
    edit_->setText(QString::fromStdU16String(record.caption));
    edit_->setTextMargins(0, 0, 0, 0);
    // A text box has no length limit (the line edit stops at 32,767 otherwise).
    edit_->setMaxLength(std::numeric_limits<int>::max());
    if (record.passwordChar) {
        auto* style = new PasswordStyle(*record.passwordChar);
        // setStyle does not take ownership, so parenting the style to the edit deletes it together
        // with the edit.
        style->setParent(edit_);
        edit_->setStyle(style);
        edit_->setEchoMode(QLineEdit::Password);
    }
    // The input method stays the system's: Russian and English typing use none.
    setFocusProxy(edit_);
    setFocusPolicy(Qt::StrongFocus);
    refreshColours();
}

void TextBoxWidget::refreshColours() {
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, toQColor(record_.backColour));
    palette.setColor(QPalette::Text, toQColor(record_.foreColour));
    edit_->setPalette(palette);
}

void TextBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect();
    painter.fillRect(box, toQColor(record_.backColour));
    drawSunkenFrame(painter, box);
}

void TextBoxWidget::resizeEvent(QResizeEvent*) {
    edit_->setGeometry(rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth));
}

}  // namespace fg::platform::qt
