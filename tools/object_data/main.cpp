// fg_object_data: builds the screens' stored objects.
//   fg_object_data greeting ICON BANK OUTDIR  the listening test's object, built from
//                                             its question bank
//   fg_object_data seasonal-wishes ICON WISHBOOK ASSETDIR OUT
//                                             the seasonal wishes' object, from its
//                                             wish book and the generated assets
//   fg_object_data sound WAVE PICTURE OUT   the sound object

#include "formats/image/Bmp.h"
#include "formats/image/Ico.h"
#include "tools/object_data/GreetingObjects.h"
#include "tools/object_data/ListeningTestDocument.h"
#include "tools/seasonal_wishes/SeasonalWishes.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using fg::formats::ByteVector;

// Reads the whole file in binary mode. It returns false only when the file cannot be opened; an
// empty file gives an empty buffer.
bool readFile(const std::string& path, ByteVector& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.resize(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return true;
}

// Truncates any existing file. The result is the stream state after the write, so a failed write
// returns false.
bool writeFile(const std::string& path, const ByteVector& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Prints the message with the tool's prefix and returns 1, the exit status every command uses for
// failure.
int fail(const std::string& what) {
    std::fprintf(stderr, "fg_object_data: %s\n", what.c_str());
    return 1;
}

// The 32 x 32 image of the icon file.
fg::formats::Result<fg::formats::Image> readIcon32(const std::string& iconPath) {
    // The first 32 x 32 image in the file's order is taken and any others are ignored; a file
    // without one is an error.
    ByteVector iconFile;
    if (!readFile(iconPath, iconFile)) return fg::formats::Error{"cannot read " + iconPath, 0};
    FG_TRY(auto images, fg::formats::readIco(iconFile));
    for (auto& image : images)
        if (image.width == 32 && image.height == 32) return std::move(image);
    return fg::formats::Error{iconPath + " has no 32 x 32 image", 0};
}

// Builds and then writes one presentation object; a build error is reported with the output path
// in front.
int writeObject(const fg::tools::PresentationObject& object, const std::string& path) {
    auto data = fg::tools::buildPresentationObject(object);
    if (!data.ok()) return fail(path + ": " + data.error().describe());
    if (!writeFile(path, *data)) return fail("cannot write " + path);
    return 0;
}

// Loads the icon first, then the document. Objects are written in the listed order, and the first
// failure stops the rest, leaving any files already written in place.
int greeting(const std::string& iconPath, const std::string& bankPath, const std::string& outDir) {
    auto icon32 = readIcon32(iconPath);
    if (!icon32.ok()) return fail(icon32.error().describe());
    auto listeningTest = fg::tools::listeningTestDocument(bankPath);
    if (!listeningTest.ok()) return fail(bankPath + ": " + listeningTest.error().describe());
    for (const fg::tools::GreetingObject& entry : fg::tools::greetingObjects(*icon32, std::move(listeningTest).value()))
        if (int failed = writeObject(entry.object, (std::filesystem::path(outDir) / entry.fileName).string())) return failed;
    return 0;
}

// The icon, wish book and assets are each loaded and checked before the document is built, so bad
// input fails before anything is written.
int seasonalWishes(const std::string& iconPath, const std::string& bookPath, const std::string& assetDir,
                   const std::string& outPath) {
    namespace wishes = fg::tools::seasonal_wishes;
    auto icon32 = readIcon32(iconPath);
    if (!icon32.ok()) return fail(icon32.error().describe());
    auto book = wishes::loadWishBook(bookPath);
    if (!book.ok()) return fail(bookPath + ": " + book.error().describe());
    auto assets = wishes::loadAssets(assetDir);
    if (!assets.ok()) return fail(assets.error().describe());
    auto document = wishes::buildSeasonalWishes(*book, *assets);
    if (!document.ok()) return fail("seasonal wishes: " + document.error().describe());
    return writeObject(fg::tools::seasonalWishesObject(*icon32, std::move(document).value()), outPath);
}

// The picture must be a BMP file. The root's modification time is a fixed constant, not taken from
// either input file.
int sound(const std::string& wavePath, const std::string& picturePath, const std::string& outPath) {
    ByteVector wave, pictureFile;
    if (!readFile(wavePath, wave)) return fail("cannot read " + wavePath);
    if (!readFile(picturePath, pictureFile)) return fail("cannot read " + picturePath);
    auto picture = fg::formats::readBmp(pictureFile);
    if (!picture.ok()) return fail(picturePath + ": " + picture.error().describe());
    auto modified = fg::formats::cfb::FileTime::fromUtc({2010, 7, 24, 13, 46, 16, 718});
    auto data = fg::tools::buildSoundObject({wave, *picture, *modified});
    if (!data.ok()) return fail(data.error().describe());
    if (!writeFile(outPath, *data)) return fail("cannot write " + outPath);
    return 0;
}

}  // namespace

// Exit status is 0 on success, 1 when a command fails and 2 with the usage message. Each command
// needs its exact argument count: `sound WAVE PICTURE OUT` gives argc 5, and any extra argument
// falls through to the usage text.
int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "greeting" && argc == 5) return greeting(argv[2], argv[3], argv[4]);
    if (command == "seasonal-wishes" && argc == 6) return seasonalWishes(argv[2], argv[3], argv[4], argv[5]);
    if (command == "sound" && argc == 5) return sound(argv[2], argv[3], argv[4]);
    std::fprintf(stderr,
                 "usage: fg_object_data greeting ICON BANK OUTDIR | seasonal-wishes ICON WISHBOOK ASSETDIR OUT"
                 " | sound WAVE PICTURE OUT\n");
    return 2;
}
