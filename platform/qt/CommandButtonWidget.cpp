/*
 * Paints a command button from its control record and font, and turns Enter into a click. Each
 * paint fills the face, draws the frame, lays the caption out at the text box's width and centres
 * its lines, shifted one pixel right and down while the button is down. The focus mark comes last,
 * outside the clip.
 */
#include "platform/qt/CommandButtonWidget.h"

#include "platform/qt/ClassicFrame.h"
#include "platform/qt/Palette.h"
#include "platform/qt/TextLayout.h"

#include <QKeyEvent>
#include <QPainter>

namespace fg::platform::qt {

using namespace screens;

namespace {
// Room between the button's edge and its caption: the frame and the focus mark.
constexpr int kCaptionMargin = 4;
constexpr int kFocusInset = 4;
}  // namespace

// The record is held by reference and must outlive the widget; the font is copied.
CommandButtonWidget::CommandButtonWidget(const ControlRecord& record, const Font& font, QWidget* parent)
    : QAbstractButton(parent), record_(record), font_(font) {
    setFocusPolicy(Qt::StrongFocus);
    setText(QString::fromStdU16String(record.caption));
    setAccessibleName(text());
}

void CommandButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect();
    const bool pressed = isDown();
    const Colour face = record_.buttonStyle == ButtonStyle::Graphical ? record_.backColour : Colour::system(COLOR_BTNFACE);
    painter.fillRect(box, toQColor(face));
    drawButtonFrame(painter, box, pressed);

    painter.setPen(systemQColor(COLOR_BTNTEXT));
    // The caption font, with its bold-face checks, is built anew at every paint from the stored
    // font.
    const CaptionFont captionFont(toQFont(font_));
    const QRect textBox = box.adjusted(kCaptionMargin, kCaptionMargin, -kCaptionMargin, -kCaptionMargin);
    const std::vector<CaptionLine>& lines = layOutCaption(text(), captionFont, textBox.width());
    const int shift = pressed ? 1 : 0;
    // Lines are centred on the whole box, not the text box; taller text overflows both ends: box
    // height 23 and two 13-pixel lines give (23 - 26) / 2 = -1, so the first line starts one pixel
    // above the box.
    int top = box.top() + (box.height() - static_cast<int>(lines.size()) * captionFont.height()) / 2 + shift;
    // The clip keeps overflowing text off the two-pixel frame.
    painter.setClipRect(box.adjusted(2, 2, -2, -2));
    for (const CaptionLine& line : lines) {
        // Each line is centred on its own laid-out width.
        int left = box.left() + (box.width() - line.width) / 2 + shift;
        captionFont.draw(painter, QPoint(left, top + captionFont.ascent()), line.text);
        top += captionFont.height();
    }
    painter.setClipping(false);
    if (hasFocus()) drawFocusMark(painter, box.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
}

void CommandButtonWidget::keyPressEvent(QKeyEvent* event) {
    // A held Enter's repeats are ignored, so it clicks once; every other key, space included, goes
    // to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace fg::platform::qt
