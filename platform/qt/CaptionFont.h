#pragma once
// The font that captions are laid out and drawn in, on whole-pixel advances
// as the classic system draws text.
//
// Debian's fonts-wine Tahoma Bold has the advances of a bold face but the
// glyphs of the regular one, and at some sizes bitmaps whose advances are
// partly regular: drawn as they are, every bold glyph leaves a gap after it
// and words fall apart. For such a face the bold advances are taken from
// its outlines, rounded to whole pixels, and the regular glyphs are drawn
// thickened by what a bold advance gains over a regular one on average, each
// in the middle of its advance, so that they fill their advances as bold
// glyphs do. A real bold face is drawn as it is.

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include <optional>

namespace fg::platform::qt {

class CaptionFont {
public:
    explicit CaptionFont(const QFont& font);

    // The width of the text: the sum of its glyphs' advances.
    int advance(const QString& text) const;
    int ascent() const { return metrics_.ascent(); }
    const QFont& font() const { return font_; }
    int height() const { return metrics_.height(); }

    // Draws one line in the painter's pen, its left end at the baseline point.
    void draw(QPainter& painter, QPoint baselineLeft, const QString& line) const;

private:
    int advance(QChar glyph) const;

    QFont font_;
    QFontMetrics metrics_;
    // For a bold face with regular glyphs: the regular face, and the bold
    // face's outline metrics.
    QFont regularFont_;
    std::optional<QFontMetrics> regular_;
    std::optional<QFontMetricsF> boldOutlines_;
    int thickening_ = 0;  // pixels added to every stem of such a face
};

}  // namespace fg::platform::qt
