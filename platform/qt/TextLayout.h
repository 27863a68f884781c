#pragma once
// Breaks a caption into lines at word boundaries to fit a width, as the
// classic window system does for labels and buttons: a line ends before the
// word that would overflow it, the spaces at the break are dropped, and a
// word wider than the whole width stands alone on its line.

#include "platform/qt/CaptionFont.h"

#include <QString>
#include <QStringList>

namespace fg::platform::qt {

QStringList wrapCaption(const QString& caption, const CaptionFont& font, int width);

// The width a line takes on the screen: its trailing spaces do not count.
int visibleWidth(const QString& line, const CaptionFont& font);

}  // namespace fg::platform::qt
