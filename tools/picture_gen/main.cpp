// Generates the pictures of the screens:
//   fg_picture_gen start-metafiles TAHOMA_BOLD.ttf OUTDIR   logo.wmf, banner.wmf, advert.wmf
//   fg_picture_gen icon ART32.txt ART16.txt OUT.ico         a 16-colour icon
//   fg_picture_gen bitmap ART.txt OUT.bmp                   a 32 x 32 24-bit bitmap

#include "formats/image/Bmp.h"
#include "formats/image/Ico.h"
#include "tools/picture_gen/GlyphWidths.h"
#include "tools/picture_gen/PixelArt.h"
#include "tools/picture_gen/StartPictures.h"

#include <QGuiApplication>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

using fg::formats::ByteVector;
using fg::formats::Result;

// Binary mode keeps the bytes as they are, with no newline translation. A file that cannot be
// opened gives nullopt rather than empty text.
std::optional<std::string> readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A failed result is reported under the output path and nothing is written. The return value tells
// the caller whether the bytes reached the file.
bool write(const std::string& path, const Result<ByteVector>& bytes) {
    if (!bytes.ok()) {
        std::cerr << path << ": " << bytes.error().describe() << "\n";
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    if (!out) std::cerr << path << ": cannot write\n";
    // The stream state after the write shows whether opening or writing failed.
    return static_cast<bool>(out);
}

// Each picture is square: side x side pixels, 32 or 16 here.
Result<fg::formats::Image> art(const std::string& path, int side) {
    auto text = readText(path);
    if (!text) return fg::formats::Error{"cannot read " + path, 0};
    return fg::tools::parsePixelArt(*text, side, side);
}

int usage() {
    std::cerr << "usage: fg_picture_gen start-metafiles FONT OUTDIR | icon ART32 ART16 OUT | bitmap ART OUT\n";
    // Exit code 2 marks a wrong command line; 1 marks a failed read or write.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    if (command == "start-metafiles" && argc == 4) {
        // Without a display, an unset platform would stop QGuiApplication from starting. The
        // offscreen platform still lets fonts load, and a platform the caller already chose is
        // kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        fg::tools::GlyphWidths widths(QString::fromLocal8Bit(argv[2]));
        if (!widths.valid()) {
            std::cerr << "cannot load font " << argv[2] << "\n";
            return 1;
        }
        const std::string dir = argv[3];
        // The && chain stops at the first failure, so the pictures after it are not written.
        const bool ok = write(dir + "/logo.wmf", fg::tools::buildLogo(widths)) &&
                        write(dir + "/banner.wmf", fg::tools::buildBanner(widths)) &&
                        write(dir + "/advert.wmf", fg::tools::buildAdvert(widths));
        return ok ? 0 : 1;
    }
    if (command == "icon" && argc == 5) {
        auto large = art(argv[2], 32);
        auto small = art(argv[3], 16);
        // Both images are read before either is checked. When both fail, only the large image's
        // error is shown.
        if (!large.ok() || !small.ok()) {
            std::cerr << (large.ok() ? small.error() : large.error()).describe() << "\n";
            return 1;
        }
        // The 32-pixel image comes first in the icon, the 16-pixel one second.
        return write(argv[4], fg::formats::writeIco({*large, *small})) ? 0 : 1;
    }
    if (command == "bitmap" && argc == 4) {
        auto image = art(argv[2], 32);
        if (!image.ok()) {
            std::cerr << image.error().describe() << "\n";
            return 1;
        }
        return write(argv[3], fg::formats::writeBmp(*image)) ? 0 : 1;
    }
    return usage();
}
