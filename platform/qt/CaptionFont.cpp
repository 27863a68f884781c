#include "platform/qt/CaptionFont.h"

#include <algorithm>

namespace fg::platform::qt {
namespace {

// The face unhinted: its outlines' own advances and extents.
QFont outlinesOf(QFont font) {
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

CaptionFont::CaptionFont(const QFont& font) : font_(font), metrics_(font) {
    if (!font.bold()) return;
    regularFont_ = font;
    regularFont_.setWeight(QFont::Normal);
    // A bold face whose stems are no wider than the regular face's has
    // regular glyphs.
    const QFontMetricsF bold(outlinesOf(font));
    const QFontMetricsF regular(outlinesOf(regularFont_));
    if (bold.tightBoundingRect(QStringLiteral("H")).width() > regular.tightBoundingRect(QStringLiteral("H")).width())
        return;
    regular_.emplace(regularFont_);
    boldOutlines_.emplace(bold);
    // One weight for every glyph: the stems grow by what a glyph's bold
    // advance gains over its regular one on average, over the letters of
    // both alphabets.
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    int gain = 0;
    for (QChar letter : letters) gain += advance(letter) - regular_->horizontalAdvance(letter);
    thickening_ = std::max(1, static_cast<int>(qRound(gain / static_cast<double>(letters.size()))));
}

int CaptionFont::advance(QChar glyph) const {
    return boldOutlines_ ? qRound(boldOutlines_->horizontalAdvance(glyph)) : metrics_.horizontalAdvance(glyph);
}

int CaptionFont::advance(const QString& text) const {
    if (!boldOutlines_) return metrics_.horizontalAdvance(text);
    int width = 0;
    for (QChar glyph : text) width += advance(glyph);
    return width;
}

void CaptionFont::draw(QPainter& painter, QPoint baselineLeft, const QString& line) const {
    if (!boldOutlines_) {
        painter.setFont(font_);
        painter.drawText(baselineLeft, line);
        return;
    }
    painter.setFont(regularFont_);
    QPoint at = baselineLeft;
    for (QChar glyph : line) {
        if (glyph != u' ') {
            // The thickened glyph stands in the middle of what its bold
            // advance leaves beside it.
            const QString text(glyph);
            const int room = advance(glyph) - regular_->horizontalAdvance(glyph) - thickening_;
            const QPoint left = at + QPoint(room / 2, 0);
            for (int shift = 0; shift <= thickening_; ++shift) painter.drawText(left + QPoint(shift, 0), text);
        }
        at.rx() += advance(glyph);
    }
}

}  // namespace fg::platform::qt
