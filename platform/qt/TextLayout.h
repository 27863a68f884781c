#pragma once
// Breaks a caption into lines at word boundaries to fit a width, as the
// classic window system does for labels and buttons: a line ends before the
// word that would overflow it, the spaces at the break are dropped, and a
// word wider than the whole width stands alone on its line.

#include "platform/qt/CaptionFont.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace fg::platform::qt {

QStringList wrapCaption(const QString& caption, const CaptionFont& font, int width);

// The width a line takes on the screen: its trailing spaces do not count.
int visibleWidth(const QString& line, const CaptionFont& font);

// A line of a wrapped caption with its visible width.
struct CaptionLine {
    QString text;
    int width = 0;
};

// The caption wrapped for the font and width with its lines' widths, laid out
// once and kept for every later paint: the captions are the screens' own,
// few and fixed, and a screen painted off the display before its load finds
// its layout ready.
const std::vector<CaptionLine>& layOutCaption(const QString& caption, const CaptionFont& font, int width);

}  // namespace fg::platform::qt
