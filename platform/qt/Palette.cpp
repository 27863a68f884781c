#include "platform/qt/Palette.h"

namespace fg::platform::qt {
namespace {
screens::ColourScheme gScheme = screens::ColourScheme::Classic;
}

screens::ColourScheme colourScheme() { return gScheme; }
void setColourScheme(screens::ColourScheme scheme) { gScheme = scheme; }

QColor toQColor(screens::Colour colour) {
    screens::Rgb rgb = colour.resolve(gScheme);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QColor systemQColor(std::uint8_t index) { return toQColor(screens::Colour::system(index)); }

QFont toQFont(const screens::Font& font) {
    QFont qfont(QString::fromStdU16String(font.face));
    qfont.setPixelSize(font.pixelHeight());
    qfont.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikeOut);
    // Full hinting: whole-pixel advances and the face's own bitmaps at the
    // sizes it has them for, as the classic system draws its text. Without
    // it glyphs stand at fractional positions, each rounded on its own,
    // and words look broken apart.
    qfont.setHintingPreference(QFont::PreferFullHinting);
    qfont.setStyleStrategy(QFont::NoAntialias);
    qfont.setKerning(false);  // the classic system draws text without pair kerning
    return qfont;
}

}  // namespace fg::platform::qt
