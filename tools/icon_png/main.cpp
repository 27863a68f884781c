// fg_icon_png ICON OUTDIR: writes each image of an icon file as
// OUTDIR/<w>x<h>/frostgleam.png, the layout of the desktop's icon theme.

#include "formats/image/Ico.h"
#include "platform/qt/picture/QtImage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

// Exits with 2 on a usage error and 1 on failure; images written before a failure stay on disk.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fg_icon_png ICON OUTDIR\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fg_icon_png: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = file.readAll();
    // The span points into bytes, which stays alive for the whole loop.
    auto images = fg::formats::readIco({reinterpret_cast<const std::byte*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    if (!images.ok()) {
        std::fprintf(stderr, "fg_icon_png: %s: %s\n", argv[1], images.error().describe().c_str());
        return 1;
    }
    for (const fg::formats::Image& image : *images) {
        // A 32 by 32 image goes to OUTDIR/32x32/frostgleam.png. Two images of the same size write
        // the same file, and the later one wins.
        const QString folder = QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("%1x%2").arg(image.width).arg(image.height));
        // mkpath creates the missing parent folders and succeeds if the folder already exists.
        // save picks the format from the .png suffix.
        if (!QDir().mkpath(folder) || !fg::platform::qt::toQImage(image).save(folder + QStringLiteral("/frostgleam.png"))) {
            std::fprintf(stderr, "fg_icon_png: cannot write into %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
