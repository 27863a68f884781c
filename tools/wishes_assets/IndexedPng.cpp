/*
 * Packs an IndexedPicture into a complete palette PNG. encodeIndexedPng first checks the bit
 * depth, palette size and index count, then writes the signature followed by IHDR, PLTE, an
 * optional tRNS, one IDAT, the caller's extra chunks and IEND, in that order. IDAT holds the
 * unfiltered rows from scanlines, compressed by deflate at zlib's best level; either helper may
 * throw.
 */
#include "tools/wishes_assets/IndexedPng.h"

#include "formats/gif/PngChunks.h"

#include <stdexcept>
#include <zlib.h>

namespace fg::tools {

namespace {

constexpr std::uint8_t colourTypePalette = 3;

// Rows, each behind filter type 0 (none), pixels packed from the high bits.
formats::ByteVector scanlines(const IndexedPicture& picture, int bitDepth) {
    // Bytes per row, rounded up: 5 pixels at 4 bits give (20 + 7) / 8 = 3 bytes, the last
    // half-filled.
    const std::size_t rowBytes = (static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(bitDepth) + 7) / 8;
    // Each row is preceded by one filter byte; the buffer starts zeroed, so that byte stays 0 and
    // the 4-bit packing can OR nibbles in.
    formats::ByteVector raw(static_cast<std::size_t>(picture.height) * (rowBytes + 1), std::byte{0});
    for (int y = 0; y < picture.height; ++y) {
        std::byte* row = raw.data() + static_cast<std::size_t>(y) * (rowBytes + 1) + 1;
        for (int x = 0; x < picture.width; ++x) {
            const unsigned index = picture.indices[static_cast<std::size_t>(y * picture.width + x)];
            if (bitDepth == 8) {
                row[x] = static_cast<std::byte>(index);
            } else {
                // Even pixels go in the high nibble and odd ones in the low: indices 3 and 10 pack
                // to 0x3A.
                const int shift = (x % 2 == 0) ? 4 : 0;
                row[x / 2] |= static_cast<std::byte>(index << shift);
            }
        }
    }
    return raw;
}

formats::ByteVector deflate(const formats::ByteVector& raw) {
    // compressBound gives the largest output zlib may need; compress2 then stores the real length
    // back into size, and the buffer is cut to it.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    formats::ByteVector out(size);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress the image data");
    out.resize(size);
    return out;
}

}  // namespace

formats::ByteVector encodeIndexedPng(const IndexedPicture& picture, int bitDepth,
                                     const std::vector<std::pair<std::string, formats::ByteVector>>& extraChunks) {
    if (bitDepth != 4 && bitDepth != 8) throw std::invalid_argument("encodeIndexedPng: 4 or 8 bits a pixel");
    // The palette needs at least one colour and no more than the depth allows: up to 16 at 4 bits,
    // up to 256 at 8.
    if (picture.colours.empty() || picture.colours.size() > (1u << bitDepth))
        throw std::invalid_argument("encodeIndexedPng: palette does not fit the bit depth");
    if (picture.indices.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        throw std::invalid_argument("encodeIndexedPng: indices do not fill the picture");

    formats::ByteWriter header;
    formats::appendBigEndian32(header, static_cast<std::uint32_t>(picture.width));
    formats::appendBigEndian32(header, static_cast<std::uint32_t>(picture.height));
    // IHDR is 13 bytes: width and height big-endian, then depth, colour type 3 and three zero
    // bytes.
    header.u8(static_cast<std::uint8_t>(bitDepth)).u8(colourTypePalette).u8(0).u8(0).u8(0);  // compression, filter, interlace

    formats::ByteWriter palette;
    // Each 0xRRGGBB colour becomes three bytes, red first; the casts keep the low eight bits of
    // each shift.
    for (std::uint32_t rgb : picture.colours)
        palette.u8(static_cast<std::uint8_t>(rgb >> 16)).u8(static_cast<std::uint8_t>(rgb >> 8)).u8(static_cast<std::uint8_t>(rgb));

    formats::ByteWriter out;
    out.bytes(formats::pngSignature);
    formats::appendPngChunk(out, "IHDR", header.buffer());
    formats::appendPngChunk(out, "PLTE", palette.buffer());
    if (picture.transparentIndex) {
        // tRNS gives the alpha of the palette entries up to the last listed.
        formats::ByteVector alpha(*picture.transparentIndex + 1u, std::byte{0xFF});
        // For transparentIndex 2 the chunk is FF FF 00: entries 0 and 1 opaque, entry 2 fully
        // see-through, later entries left unlisted.
        alpha.back() = std::byte{0};
        formats::appendPngChunk(out, "tRNS", alpha);
    }
    formats::appendPngChunk(out, "IDAT", deflate(scanlines(picture, bitDepth)));
    // The extra chunks follow IDAT in the order given and before IEND.
    for (const auto& [type, data] : extraChunks) formats::appendPngChunk(out, type, data);
    formats::appendPngChunk(out, "IEND", {});
    return std::move(out).finish();
}

}  // namespace fg::tools
