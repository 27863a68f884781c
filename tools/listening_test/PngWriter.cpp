/*
 * Encodes an Image as a PNG: the signature, then IHDR, a single IDAT and IEND chunks. Each pixel's
 * 32-bit value is split into red, green, blue and alpha bytes, and each row starts with filter
 * byte 0. The whole raw stream goes through zlib's compress2, which gives the zlib-wrapped stream
 * PNG expects. Each chunk's CRC comes from zlib's crc32.
 */
#include "tools/listening_test/PngWriter.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <string_view>

namespace fg::tools::listening_test {

using formats::ByteVector;

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgba = 6;
constexpr std::uint8_t kFilterNone = 0;

void putBigEndian(ByteVector& out, std::uint32_t value) {
    // Writes the most significant byte first: 300 is written as 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::byte>(value >> shift & 0xFFu));
}

// A chunk: length, type, data, and the CRC of type and data.
void putChunk(ByteVector& out, std::string_view type, const ByteVector& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so it starts after the length
    // bytes.
    const std::size_t typeStart = out.size();
    for (char c : type) out.push_back(static_cast<std::byte>(c));
    out.insert(out.end(), data.begin(), data.end());
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeStart);
    putBigEndian(out, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(out.size() - typeStart))));
}

}  // namespace

formats::Result<ByteVector> writePng(const formats::Image& image) {
    // A zero or negative width or height is rejected before any bytes are written.
    if (image.width <= 0 || image.height <= 0) return formats::Error{"a PNG needs a picture of some size", 0};
    ByteVector header;
    putBigEndian(header, static_cast<std::uint32_t>(image.width));
    putBigEndian(header, static_cast<std::uint32_t>(image.height));
    // Bit depth 8 and colour type 6 (RGBA), then compression, filter and interlace methods, all 0.
    for (std::uint8_t field : {kBitDepth, kColourTypeRgba, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}})
        header.push_back(static_cast<std::byte>(field));

    // Each row: its filter type, then red, green, blue, alpha per pixel.
    std::vector<Bytef> rows;
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(kFilterNone);
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            // The pixel holds alpha in its top byte: 0x80FF0000 is written as FF 00 00 80, which
            // is opaque-half red.
            for (int shift : {16, 8, 0, 24}) rows.push_back(static_cast<Bytef>(pixel >> shift & 0xFFu));
        }
    }
    // compressBound gives the worst-case size, and compress2 lowers packedSize to the real length.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<Bytef> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK)
        return formats::Error{"the picture's rows could not be compressed", 0};
    // The packed bytes are copied from zlib's Bytef buffer into a std::byte vector for the chunk
    // writer.
    ByteVector data(packedSize);
    std::memcpy(data.data(), packed.data(), packedSize);

    ByteVector out;
    for (std::uint8_t byte : kSignature) out.push_back(static_cast<std::byte>(byte));
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", data);
    // IEND has no data: length 0, its type, and the CRC of the type alone.
    putChunk(out, "IEND", {});
    return out;
}

}  // namespace fg::tools::listening_test
