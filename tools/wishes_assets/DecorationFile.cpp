/*
 * Turns a Decoration into a GIF animation and stores that animation in a PNG of its first frame.
 * animate draws each frame with the decoration's draw function onto a transparent picture and
 * turns it into indices of one palette shared by all frames. decorationPng then takes the first
 * frame's indices and that palette and carries the whole written GIF in a chunk of the PNG, so it
 * needs the result of animate.
 */
#include "tools/wishes_assets/DecorationFile.h"

#include "formats/gif/GifInPng.h"
#include "formats/gif/GifWriter.h"
#include "tools/wishes_assets/IndexedPng.h"
#include "tools/wishes_assets/Palette.h"

namespace fg::tools {

namespace {

// The see-through entry's own colour: white, as the slides' backgrounds.
constexpr std::uint32_t transparentColour = 0xFFFFFF;
// Index 0 is each frame's see-through entry and also the animation's background.
constexpr std::uint8_t transparentIndex = 0;

}  // namespace

formats::GifAnimation animate(const Decoration& decoration) {
    formats::GifAnimation animation;
    animation.width = decoration.width;
    animation.height = decoration.height;
    animation.loopCount = decoration.loopCount;
    Palette palette(transparentColour);
    const int frames = static_cast<int>(decoration.delays.size());
    for (int i = 0; i < frames; ++i) {
        QImage picture(decoration.width, decoration.height, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            decoration.draw(p, i, frames, decoration.width, decoration.height);
        }
        formats::GifFrame frame;
        frame.width = decoration.width;
        frame.height = decoration.height;
        frame.delay = decoration.delays[static_cast<std::size_t>(i)];
        // Each frame is whole: clear the last one before drawing the next.
        frame.disposal = formats::GifDisposal::RestoreBackground;
        frame.transparentIndex = transparentIndex;
        frame.indices = palette.indicesOf(picture, 256);
        animation.frames.push_back(std::move(frame));
    }
    animation.colours = palette.colours();
    // A GIF's colour table has at least two entries.
    if (animation.colours.size() < 2) animation.colours.push_back(0);
    animation.backgroundIndex = transparentIndex;
    return animation;
}

formats::ByteVector decorationPng(const formats::GifAnimation& animation) {
    IndexedPicture first;
    first.width = animation.width;
    first.height = animation.height;
    first.colours = animation.colours;
    first.transparentIndex = transparentIndex;
    // front() needs at least one frame, and every entry of decorations() has two or more.
    first.indices = animation.frames.front().indices;
    return encodeIndexedPng(first, 8, {{std::string(formats::officeGifChunkType), formats::officeGifChunkData(formats::writeGif(animation))}});
}

}  // namespace fg::tools
