#pragma once
// The faces that the screens and their pictures are drawn in.

namespace fg::platform::qt {

// Adds the Tahoma (regular and bold) and MS Sans Serif that Debian's
// fonts-wine installs to the application's fonts, for each family that the
// system does not have. Needs a QGuiApplication; does its work once.
void ensureScreenFonts();

}  // namespace fg::platform::qt
