/*
 * Registers the screen font files from one fixed folder with the application's font database, once
 * per process, skipping any family that the system already offers.
 */
#include "platform/qt/ScreenFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace fg::qt {

namespace {
constexpr const char* kFontFolder = "/usr/share/wine/fonts/";

struct FontFiles {
    const char* family;
    QStringList files;
};
}  // namespace

void ensureScreenFonts() {
    // The flag is set before any file is added, so a later call returns at once even if a file
    // failed to load.
    static bool done = false;
    if (done) return;
    done = true;
    const FontFiles wanted[] = {
        {"Tahoma", {"tahoma.ttf", "tahomabd.ttf"}},
        {"MS Sans Serif", {"ms_sans_serif.ttf"}},
    };
    for (const FontFiles& font : wanted) {
        if (QFontDatabase::families().contains(QString::fromLatin1(font.family))) continue;
        for (const QString& file : font.files) QFontDatabase::addApplicationFont(QLatin1String(kFontFolder) + file);
    }
}

}  // namespace fg::qt
