#pragma once
// The fourteen animated decorations of the photo slides: the file each is
// stored as (a PNG of its first frame carrying the GIF), its size, the
// delay of each frame in hundredths of a second, the loop count (0 for
// ever) and the drawing of frame i.

#include <QPainter>

#include <cstdint>
#include <vector>

namespace fg::tools {

struct Decoration {
    const char* file;
    int width;
    int height;
    std::vector<std::uint16_t> delays;
    std::uint16_t loopCount;
    // Draws frame `frame` of `frames` on a clear picture of the given size,
    // without antialiasing, so that every pixel is one of a few colours.
    void (*draw)(QPainter& p, int frame, int frames, int width, int height);
};

const std::vector<Decoration>& decorations();

}  // namespace fg::tools
