// Generates the pictures and sounds of the seasonal-wishes presentation:
//   fg_wishes_assets photos OUTDIR        the twelve winter photos (JPEG)
//   fg_wishes_assets decorations OUTDIR   the fourteen animations (GIF in PNG)
//   fg_wishes_assets sound-icon OUTDIR    sound-icon.png, 32 x 32, 16 colours
//   fg_wishes_assets applause OUTDIR      applause.wav
//   fg_wishes_assets song LAME OUTDIR     song.wav, encoded by the given lame
// Every output is the same, byte for byte, on every run.

#include "tools/wishes_assets/AssetFiles.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "photos" && argc == 3) return fg::tools::writePhotos(argv[2]) ? 0 : 1;
        if (command == "decorations" && argc == 3) return fg::tools::writeDecorations(argv[2]) ? 0 : 1;
        if (command == "sound-icon" && argc == 3) return fg::tools::writeSoundIcon(argv[2]) ? 0 : 1;
        if (command == "applause" && argc == 3) return fg::tools::writeApplause(argv[2]) ? 0 : 1;
        if (command == "song" && argc == 4) return fg::tools::writeSong(argv[2], argv[3]) ? 0 : 1;
    } catch (const std::exception& fault) {
        std::cerr << "fg_wishes_assets " << command << ": " << fault.what() << "\n";
        return 1;
    }
    std::cerr << "usage: fg_wishes_assets photos|decorations|sound-icon|applause OUTDIR | song LAME OUTDIR\n";
    return 2;
}
