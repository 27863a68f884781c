#pragma once
// What the program asks of an X11 window manager for a screen's window. On
// any other platform (the offscreen one of the tests, Wayland) these do
// nothing and report no frame.

#include <QMargins>
#include <QWidget>

namespace fg::platform::qt {

// Asks for a title bar with the caption and a border only: no window menu,
// no minimise, maximise or close box. A sizable window keeps its resize
// border. Creates the native window.
void askForTitleAndBorderOnly(QWidget& window, bool sizable);

// The frame that the window manager puts around the window (title bar and
// borders), asked of it before the window is first shown; no margins when
// no window manager runs or it does not tell.
QMargins expectedFrame(QWidget& window);

}  // namespace fg::platform::qt
