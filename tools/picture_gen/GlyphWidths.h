#pragma once
// Advance widths of a font file's glyphs at a given em height, in the
// logical units of that height, rounded as the text records store them.

#include <QRawFont>
#include <QString>

#include <vector>

namespace fg::tools {

class GlyphWidths {
public:
    explicit GlyphWidths(const QString& fontFile);
    bool valid() const { return font_.isValid(); }

    // One advance per character of `text`.
    std::vector<int> advances(const QString& text, int emHeight);

private:
    QRawFont font_;
};

}  // namespace fg::tools
