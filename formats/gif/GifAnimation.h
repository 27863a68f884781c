#pragma once
// An animated GIF89a picture as the program writes and reads it: a logical
// screen with one global colour table, and frames of palette indices, each
// with its delay and disposal (the Graphic Control Extension) and an
// optional colour table of its own.

#include <cstdint>
#include <optional>
#include <vector>

namespace fg::formats {

// What the viewer does with a frame's area before the next frame is drawn.
enum class GifDisposal : std::uint8_t {
    Unspecified = 0,
    Keep = 1,
    RestoreBackground = 2,
    RestorePrevious = 3,
};

struct GifFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Hundredths of a second before the next frame.
    std::uint16_t delay = 0;
    GifDisposal disposal = GifDisposal::Unspecified;
    // The index drawn as see-through, if any.
    std::optional<std::uint8_t> transparentIndex;
    // Colours 0xRRGGBB of a local colour table; empty: the global one.
    std::vector<std::uint32_t> localColours;
    // width x height palette indices, rows from the top down.
    std::vector<std::uint8_t> indices;

    bool operator==(const GifFrame&) const = default;
};

struct GifAnimation {
    int width = 0;
    int height = 0;
    // Colours 0xRRGGBB of the global colour table (2 to 256 entries; the
    // writer pads it to a power of two).
    std::vector<std::uint32_t> colours;
    std::uint8_t backgroundIndex = 0;
    // The NETSCAPE2.0 loop count: 0 loops for ever; none plays once.
    std::optional<std::uint16_t> loopCount;
    std::vector<GifFrame> frames;

    bool operator==(const GifAnimation&) const = default;
};

}  // namespace fg::formats
