/*
 * Wraps a QRawFont loaded from a file at pixel size 100 without hinting. advances() resizes the
 * font to the requested em height and returns each glyph's design-metric advance, rounded to the
 * nearest integer.
 */
#include "tools/picture_gen/GlyphWidths.h"

#include <cmath>

namespace fg::tools {

GlyphWidths::GlyphWidths(const QString& fontFile) {
    font_.loadFromFile(fontFile, 100, QFont::PreferNoHinting);
}

std::vector<int> GlyphWidths::advances(const QString& text, int emHeight) {
    font_.setPixelSize(emHeight);
    const QList<quint32> glyphs = font_.glyphIndexesForString(text);
    const QList<QPointF> points = font_.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    std::vector<int> out;
    for (const QPointF& p : points) out.push_back(static_cast<int>(std::lround(p.x())));
    return out;
}

}  // namespace fg::tools
