/*
 * Registers bundled font files with Qt's font database on the first call, skipping each family
 * that the system already lists.
 */
#include "platform/qt/picture/ScreenFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace fg::platform::qt {
namespace {

constexpr const char* kFontFolder = "/usr/share/wine/fonts/";

struct Family {
    const char* name;
    QStringList files;
};

}  // namespace

void ensureScreenFonts() {
    // A function-local static runs the lambda once, even when callers race; later calls do nothing
    // more than read the flag.
    static const bool done = [] {
        const Family families[] = {
            {"Tahoma", {"tahoma.ttf", "tahomabd.ttf"}},
            {"MS Sans Serif", {"ms_sans_serif.ttf"}},
        };
        const QStringList present = QFontDatabase::families();
        for (const Family& family : families) {
            // Family names are compared without regard to case; a file that cannot be loaded is
            // simply not added.
            if (present.contains(QString::fromLatin1(family.name), Qt::CaseInsensitive)) continue;
            for (const QString& file : family.files) QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFolder) + file);
        }
        return true;
    }();
    (void)done;
}

}  // namespace fg::platform::qt
