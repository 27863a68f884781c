#pragma once
// Every screen text is Tahoma; the platform's default font is MS Sans Serif.
// Where the system has neither, Debian's fonts-wine provides both, with
// Cyrillic, and they are added to the application's fonts.

namespace fg::qt {

void ensureScreenFonts();

}  // namespace fg::qt
