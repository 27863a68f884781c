/*
 * Loads the pictures and sounds of the seasonal wishes from one folder, each under a fixed file
 * name. The two name tables are indexed like Assets::photos and Decoration, so reading them in
 * order fills each slot. Every file is read whole as raw bytes, and the first file that cannot be
 * opened ends the load with its error; nothing after it is read.
 */
#include "tools/seasonal_wishes/Assets.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fg::tools::seasonal_wishes {

namespace {

// The generator's file names, in the order of `Assets::photos` and of
// `Decoration`.
constexpr std::array<const char*, 12> kPhotoFiles{
    "stream.jpg",        "wagon-and-cabin.jpg",      "chapel-at-dusk.jpg",   "fireplace.jpg",
    "crescent-moon.jpg", "poinsettias.jpg",          "cottage-at-night.jpg", "slope-with-shadows.jpg",
    "pink-sky.jpg",      "firs-under-deep-blue.jpg", "lit-fir-at-dusk.jpg",  "foggy-valley.jpg"};
// The order must follow Decoration, because loadAssets stores entry i in decorations[i].
constexpr std::array<const char*, kDecorationCount> kDecorationFiles{"lights-string.png", "vertical-lights-string.png",
                                                                     "bauble.png",        "sparkle.png",
                                                                     "deer.png",          "fairy.png",
                                                                     "fir-tree.png",      "long-lights-string.png",
                                                                     "star.png",          "unicorn.png",
                                                                     "bird.png",          "angel.png",
                                                                     "garland.png",       "wreath.png"};

// The error names the full path that failed.
formats::Result<formats::ByteVector> readFile(const std::string& folder, const char* name) {
    const std::string path = folder + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) return formats::Error{"cannot read " + path, 0};
    const std::string chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    formats::ByteVector bytes(chars.size());
    // Copies each char into a std::byte, since ByteVector holds bytes rather than chars.
    std::transform(chars.begin(), chars.end(), bytes.begin(), [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

}  // namespace

formats::Result<Assets> loadAssets(const std::string& folder) {
    Assets assets;
    // FG_TRY returns at the first missing photo, so the Assets already filled are dropped.
    for (std::size_t i = 0; i < kPhotoFiles.size(); ++i) {
        FG_TRY(assets.photos[i], readFile(folder, kPhotoFiles[i]));
    }
    for (std::size_t i = 0; i < kDecorationFiles.size(); ++i) {
        FG_TRY(assets.decorations[i], readFile(folder, kDecorationFiles[i]));
    }
    // The sound icon and the two sounds are read last, after every picture.
    FG_TRY(assets.soundIcon, readFile(folder, "sound-icon.png"));
    FG_TRY(assets.song, readFile(folder, "song.wav"));
    FG_TRY(assets.applause, readFile(folder, "applause.wav"));
    return assets;
}

}  // namespace fg::tools::seasonal_wishes
