/*
 * Serialises a GifAnimation as GIF89a bytes. writeGif checks the screen and the global table, then
 * writes the header, the descriptor, the padded global table and the optional loop extension. It
 * then calls writeFrame for each frame and ends with the trailer. A fault in the animation throws
 * std::invalid_argument through check, possibly partway through writing, and then nothing is
 * returned.
 */
#include "formats/gif/GifWriter.h"

#include "formats/gif/GifBlocks.h"
#include "formats/gif/Lzw.h"

#include <stdexcept>

namespace fg::formats {

using namespace gif_blocks;

namespace {

// The table size field n: the table holds 2^(n+1) colours.
std::uint8_t tableSizeField(std::size_t colours) {
    std::uint8_t field = 0;
    while ((2u << field) < colours) ++field;
    return field;
}

void writeColourTable(ByteWriter& out, const std::vector<std::uint32_t>& colours) {
    const std::size_t padded = 2u << tableSizeField(colours.size());
    for (std::uint32_t rgb : colours) out.u8(static_cast<std::uint8_t>(rgb >> 16)).u8(static_cast<std::uint8_t>(rgb >> 8)).u8(static_cast<std::uint8_t>(rgb));
    // Entries past the real colours, up to the padded size, are written as zero bytes.
    out.zeros((padded - colours.size()) * 3);
}

void check(bool condition, const char* what) {
    if (!condition) throw std::invalid_argument(std::string("writeGif: ") + what);
}

std::uint16_t u16Size(int value, const char* what) {
    check(value >= 0 && value <= 0xFFFF, what);
    return static_cast<std::uint16_t>(value);
}

void writeSubBlocks(ByteWriter& out, Bytes data) {
    for (std::size_t at = 0; at < data.size(); at += maxSubBlock) {
        // Data is cut into pieces of at most 255 bytes, so 600 bytes go out as 255, 255 and 90.
        // Empty data writes only the zero terminator.
        const std::size_t n = std::min(maxSubBlock, data.size() - at);
        out.u8(static_cast<std::uint8_t>(n)).bytes(data.subspan(at, n));
    }
    out.u8(0);
}

void writeFrame(ByteWriter& out, const GifFrame& frame, const GifAnimation& animation) {
    check(frame.width > 0 && frame.height > 0, "empty frame");
    check(frame.left >= 0 && frame.top >= 0 && frame.left + frame.width <= animation.width &&
              frame.top + frame.height <= animation.height,
          "frame outside the logical screen");
    // The product is taken in size_t so that two large int sides cannot overflow.
    check(frame.indices.size() == static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height),
          "frame indices do not fill the frame");
    const auto& colours = frame.localColours.empty() ? animation.colours : frame.localColours;
    check(colours.size() >= 2 && colours.size() <= 256, "colour table of other than 2 to 256 colours");
    for (std::uint8_t index : frame.indices) check(index < colours.size(), "index beyond the colour table");
    check(!frame.transparentIndex || *frame.transparentIndex < colours.size(), "transparent index beyond the table");

    // The disposal goes in bits 2 to 4, and the other bits stay zero apart from the transparent
    // flag.
    std::uint8_t packed = static_cast<std::uint8_t>(static_cast<std::uint8_t>(frame.disposal) << disposalShift);
    if (frame.transparentIndex) packed |= transparentFlag;
    out.u8(extensionIntroducer).u8(graphicControlLabel).u8(graphicControlSize);
    // The transparent index byte is 0 when there is none, and the final 0 ends the block.
    out.u8(packed).u16(frame.delay).u8(frame.transparentIndex.value_or(0)).u8(0);

    out.u8(imageSeparator)
        .u16(static_cast<std::uint16_t>(frame.left))
        .u16(static_cast<std::uint16_t>(frame.top))
        .u16(static_cast<std::uint16_t>(frame.width))
        .u16(static_cast<std::uint16_t>(frame.height));
    if (frame.localColours.empty()) {
        // A packed byte of 0 means no local table and no interlace, so rows go out top down as
        // stored.
        out.u8(0);
    } else {
        out.u8(colourTableFlag | tableSizeField(frame.localColours.size()));
        writeColourTable(out, frame.localColours);
    }
    // This is the table's bit depth, but at least 2 because LZW here accepts only 2..8. For
    // example, 2 colours give field 0, hence 2; 256 colours give field 7, hence 8.
    const int minCodeSize = std::max(2, tableSizeField(colours.size()) + 1);
    out.u8(static_cast<std::uint8_t>(minCodeSize));
    writeSubBlocks(out, lzwEncode(frame.indices, minCodeSize));
}

}  // namespace

ByteVector writeGif(const GifAnimation& animation) {
    const std::uint16_t width = u16Size(animation.width, "screen width beyond 16 bits");
    const std::uint16_t height = u16Size(animation.height, "screen height beyond 16 bits");
    check(animation.colours.size() >= 2 && animation.colours.size() <= 256,
          "global colour table of other than 2 to 256 colours");
    check(animation.backgroundIndex < animation.colours.size(), "background index beyond the table");

    ByteWriter out;
    const std::uint8_t sizeField = tableSizeField(animation.colours.size());
    out.bytes(GIF89A).u16(width).u16(height);
    // The colour resolution bits repeat the table size field.
    out.u8(static_cast<std::uint8_t>(colourTableFlag | sizeField << colourResolutionShift | sizeField));
    out.u8(animation.backgroundIndex).u8(0);  // background colour index, pixel aspect ratio
    writeColourTable(out, animation.colours);
    if (animation.loopCount) {
        // The extension is written only when a loop count is given; a count of 0 loops for ever.
        out.u8(extensionIntroducer).u8(applicationLabel).u8(applicationIdSize).bytes(NETSCAPE20);
        out.u8(loopSubBlockSize).u8(loopSubBlockId).u16(*animation.loopCount).u8(0);
    }
    for (const GifFrame& frame : animation.frames) writeFrame(out, frame, animation);
    out.u8(trailer);
    return std::move(out).finish();
}

}  // namespace fg::formats
