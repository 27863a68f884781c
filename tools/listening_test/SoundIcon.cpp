/*
 * Draws the sound-clip icon as a 32 by 32 text grid, one character per pixel, turns it into an
 * image with parsePixelArt and encodes that with writePng. A failure in either step is returned to
 * the caller.
 */
#include "tools/listening_test/SoundIcon.h"

#include "tools/listening_test/PngWriter.h"
#include "tools/picture_gen/PixelArt.h"

namespace fg::tools::listening_test {

namespace {

// The grid is kSize rows of kSize characters, each row ending in a newline.
constexpr int kSize = 32;

// K black, A grey, S silver, R red, '.' transparent.
constexpr const char* kLoudspeaker =
    "................................\n"
    "................................\n"
    "................................\n"
    "................................\n"
    "...............KK............R..\n"
    "..............KKK.........RRRR..\n"
    ".............KSKK......RRRRRRR..\n"
    "............KSSKK......RRR...R..\n"
    "...........KSSSKK......R.....R..\n"
    "..........KSSSSKK......R.....R..\n"
    ".........KSSSSSKK......R.....R..\n"
    ".KKKKKKKKSSSSSSKK......R.....R..\n"
    ".KAAAAAASSSSSSSKK......R..RRRR..\n"
    ".KAAAAAASSSSSSSKK......R..RRRR..\n"
    ".KAAAAAASSSSSSSKK...RRRR..RRRR..\n"
    ".KAAAAAASSSSSSSKK...RRRR........\n"
    ".KAAAAAASSSSSSSKK...RRRR........\n"
    ".KAAAAAASSSSSSSKK...............\n"
    ".KAAAAAASSSSSSSKK...............\n"
    ".KAAAAAASSSSSSSKK........RR.....\n"
    ".KKKKKKKKSSSSSSKK........RR.....\n"
    ".........KSSSSSKK........R.R....\n"
    "..........KSSSSKK........R.R....\n"
    "...........KSSSKK........R......\n"
    "............KSSKK........R......\n"
    ".............KSKK........R......\n"
    "..............KKK.....RRRR......\n"
    "...............KK.....RRRR......\n"
    "......................RRRR......\n"
    "................................\n"
    "................................\n"
    "................................\n";

}  // namespace

// The icon is drawn again on each call; an error from the grid parse returns before any PNG is
// written.
formats::Result<formats::ByteVector> soundIconPng() {
    FG_TRY(formats::Image image, parsePixelArt(kLoudspeaker, kSize, kSize));
    return writePng(image);
}

}  // namespace fg::tools::listening_test
