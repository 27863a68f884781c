/*
 * Parses a GIF file block by block into a GifAnimation. readGif first reads the signature, the
 * logical screen and the global table, then loops over block introducers until the trailer. A
 * Graphic Control Extension is held until the next image uses it and is then reset; application
 * extensions can set the loop count, and other extensions are skipped. readImage checks bounds and
 * pixel caps, joins the sub-blocks and LZW-decodes them. It then checks each index against the
 * colour table in force and deinterlaces the frame when flagged.
 */
#include "formats/gif/GifReader.h"

#include "formats/gif/GifBlocks.h"
#include "formats/gif/Lzw.h"

#include <algorithm>
#include <string>

namespace fg::formats {

using namespace gif_blocks;

namespace {

Result<std::vector<std::uint32_t>> readColourTable(ByteReader& in, std::uint8_t sizeField) {
    // A size field n gives 2^(n+1) entries, so 7 gives 256. Only the low three bits are used,
    // which lets callers pass the whole packed byte.
    const std::size_t count = 2u << (sizeField & colourTableSizeMask);
    // Each entry is three bytes, red then green then blue, and is packed into 0xRRGGBB.
    FG_TRY(Bytes rgb, in.bytes(count * 3));
    std::vector<std::uint32_t> colours(count);
    for (std::size_t i = 0; i < count; ++i)
        colours[i] = static_cast<std::uint32_t>(rgb[3 * i]) << 16 | static_cast<std::uint32_t>(rgb[3 * i + 1]) << 8 |
                     static_cast<std::uint32_t>(rgb[3 * i + 2]);
    return colours;
}

// Joins a chain of data sub-blocks (each a length byte and that many bytes,
// ended by a zero length); nullptr skips them.
Status readSubBlocks(ByteReader& in, ByteVector* joined) {
    for (;;) {
        FG_TRY(std::uint8_t size, in.u8());
        if (size == 0) return success();
        FG_TRY(Bytes data, in.bytes(size));
        // With nullptr the bytes are still consumed, so either way the reader ends just after the
        // zero length.
        if (joined != nullptr) joined->insert(joined->end(), data.begin(), data.end());
    }
}

struct GraphicControl {
    std::uint16_t delay = 0;
    GifDisposal disposal = GifDisposal::Unspecified;
    std::optional<std::uint8_t> transparentIndex;
};

Result<GraphicControl> readGraphicControl(ByteReader& in) {
    const std::size_t start = in.absoluteOffset();
    FG_TRY(std::uint8_t size, in.u8());
    // Only size 4 is accepted: the packed field, the two-byte delay and the transparent index.
    if (size != graphicControlSize)
        return Error{"graphic control block of " + std::to_string(size) + " bytes; expected 4", start};
    FG_TRY(std::uint8_t packed, in.u8());
    GraphicControl control;
    FG_TRY(control.delay, in.u16());
    FG_TRY(std::uint8_t transparent, in.u8());
    // Disposal methods 4 to 7 are reserved; viewers treat them as unspecified.
    const unsigned disposal = packed >> disposalShift & disposalMask;
    control.disposal = disposal <= 3 ? static_cast<GifDisposal>(disposal) : GifDisposal::Unspecified;
    // The transparent byte counts only when its flag is set; otherwise it is ignored.
    if (packed & transparentFlag) control.transparentIndex = transparent;
    // This reads the block terminator, and drops any extra sub-blocks before it.
    FG_CHECK(readSubBlocks(in, nullptr));
    return control;
}

Status readApplication(ByteReader& in, std::optional<std::uint16_t>& loopCount) {
    const std::size_t start = in.absoluteOffset();
    FG_TRY(std::uint8_t size, in.u8());
    FG_TRY(Bytes id, in.bytes(size));
    // The id is compared in full, length included, so a shorter or longer id never matches.
    const bool netscape = std::equal(id.begin(), id.end(), NETSCAPE20.begin(), NETSCAPE20.end());
    if (!netscape) return readSubBlocks(in, nullptr);
    ByteVector data;
    FG_CHECK(readSubBlocks(in, &data));
    // The sub-blocks are joined first, so the loop data is found even when it is split. Byte 0
    // must be 1, and bytes 1 and 2 hold the count low byte first; for example, 01 00 00 gives 0,
    // which loops for ever.
    if (data.size() < loopSubBlockSize || static_cast<std::uint8_t>(data[0]) != loopSubBlockId)
        return Error{"NETSCAPE2.0 extension without its loop sub-block", start};
    // A later NETSCAPE2.0 extension overwrites the count set by an earlier one.
    loopCount = static_cast<std::uint16_t>(static_cast<unsigned>(data[1]) | static_cast<unsigned>(data[2]) << 8);
    return success();
}

// Rows of an interlaced frame come in four passes: every 8th row from 0,
// every 8th from 4, every 4th from 2, every 2nd from 1.
std::vector<std::uint8_t> deinterlace(const std::vector<std::uint8_t>& stored, int width, int height) {
    std::vector<std::uint8_t> rows(stored.size());
    const std::size_t w = static_cast<std::size_t>(width);
    std::size_t source = 0;
    // The source advances one stored row for each row placed. For height 5: pass one places row 0,
    // pass two row 4, pass three row 2, and pass four rows 1 and 3, which is five rows in all.
    for (auto [from, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
        for (int y = from; y < height; y += step, ++source)
            std::copy_n(stored.begin() + static_cast<std::ptrdiff_t>(source * w), w,
                        rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w));
    }
    return rows;
}

Result<GifFrame> readImage(ByteReader& in, const GifAnimation& animation, const GraphicControl& control,
                           std::size_t& totalPixels) {
    // The caller has already read the image separator, so the error offset steps back one byte to
    // it.
    const std::size_t start = in.absoluteOffset() - 1;
    GifFrame frame;
    FG_TRY(std::uint16_t left, in.u16());
    FG_TRY(std::uint16_t top, in.u16());
    FG_TRY(std::uint16_t width, in.u16());
    FG_TRY(std::uint16_t height, in.u16());
    FG_TRY(std::uint8_t packed, in.u8());
    frame.left = left;
    frame.top = top;
    frame.width = width;
    frame.height = height;
    if (width == 0 || height == 0) return Error{"frame of zero size", start};
    // The fields come from u16 values held in int, so these sums cannot overflow.
    if (frame.left + frame.width > animation.width || frame.top + frame.height > animation.height)
        return Error{"frame outside the logical screen", start};
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // Comparing against the cap less the running total, instead of adding first, keeps the check
    // itself from overflowing. totalPixels counts across every frame of the file.
    if (pixels > gifMaxTotalPixels - totalPixels)
        return Error{"frames hold more than " + std::to_string(gifMaxTotalPixels) + " pixels in all", start};
    totalPixels += pixels;
    if (packed & colourTableFlag) {
        FG_TRY(frame.localColours, readColourTable(in, packed));
    }
    // A local table, when present, is the one against which indices are checked.
    const auto& colours = frame.localColours.empty() ? animation.colours : frame.localColours;
    if (colours.empty()) return Error{"frame without a colour table", start};

    FG_TRY(std::uint8_t minCodeSize, in.u8());
    // This is the offset of the first sub-block's length byte; lzwDecode adds its own positions to
    // it for error offsets.
    const std::size_t dataStart = in.absoluteOffset();
    ByteVector packedCodes;
    FG_CHECK(readSubBlocks(in, &packedCodes));
    // The decoder stops as soon as it has exactly pixels indices.
    FG_TRY(std::vector<std::uint8_t> indices, lzwDecode(packedCodes, minCodeSize, pixels, dataStart));
    if (std::any_of(indices.begin(), indices.end(), [&](std::uint8_t i) { return i >= colours.size(); }))
        return Error{"pixel index beyond the colour table", dataStart};
    // Deinterlacing only moves rows, so it comes after the index check.
    frame.indices = (packed & interlaceFlag) ? deinterlace(indices, width, height) : std::move(indices);
    // The held graphic control applies to this frame only; the caller resets it afterwards.
    frame.delay = control.delay;
    frame.disposal = control.disposal;
    frame.transparentIndex = control.transparentIndex;
    return frame;
}

}  // namespace

Result<GifAnimation> readGif(Bytes file) {
    ByteReader in(file);
    FG_TRY(Bytes signature, in.bytes(GIF89A.size()));
    if (!std::equal(signature.begin(), signature.end(), GIF89A.begin(), GIF89A.end()) &&
        !std::equal(signature.begin(), signature.end(), GIF87A.begin(), GIF87A.end()))
        return Error{"not a GIF87a or GIF89a signature", 0};

    GifAnimation animation;
    FG_TRY(std::uint16_t width, in.u16());
    FG_TRY(std::uint16_t height, in.u16());
    FG_TRY(std::uint8_t packed, in.u8());
    FG_TRY(animation.backgroundIndex, in.u8());
    FG_CHECK(in.skip(1));  // pixel aspect ratio
    animation.width = width;
    animation.height = height;
    // Offset 6 is the screen width field, just after the six-byte signature.
    if (width == 0 || height == 0) return Error{"logical screen of zero size", 6};
    if (static_cast<std::size_t>(width) * height > gifMaxScreenPixels)
        return Error{"logical screen of more than " + std::to_string(gifMaxScreenPixels) + " pixels", 6};
    if (packed & colourTableFlag) {
        FG_TRY(animation.colours, readColourTable(in, packed));
    }

    // A second Graphic Control Extension before an image replaces the first.
    GraphicControl control;
    std::size_t totalPixels = 0;
    for (;;) {
        const std::size_t blockStart = in.absoluteOffset();
        FG_TRY(std::uint8_t introducer, in.u8());
        // Reading ends at the trailer, and any bytes after it are never looked at.
        if (introducer == trailer) return animation;
        if (introducer == imageSeparator) {
            FG_TRY(GifFrame frame, readImage(in, animation, control, totalPixels));
            animation.frames.push_back(std::move(frame));
            // The reset means a frame without its own extension gets zero delay, unspecified
            // disposal and no transparency.
            control = GraphicControl{};
        } else if (introducer == extensionIntroducer) {
            FG_TRY(std::uint8_t label, in.u8());
            if (label == graphicControlLabel) {
                FG_TRY(control, readGraphicControl(in));
            } else if (label == applicationLabel) {
                FG_CHECK(readApplication(in, animation.loopCount));
            } else {
                FG_CHECK(readSubBlocks(in, nullptr));
            }
        } else {
            return Error{"unknown block introducer " + std::to_string(introducer), blockStart};
        }
    }
}

}  // namespace fg::formats
