/*
 * Reads and writes the chunk layer of a PNG byte stream. readPngChunks checks the signature, then
 * loops over chunks: it reads each length, then the type and data as one span, then the stored
 * CRC, and stops at IEND, which must be followed by nothing. Each chunk's data is a span into the
 * given file, so the file must outlive the result. appendPngChunk writes the same layout, with one
 * CRC over the type followed by the data.
 */
#include "formats/gif/PngChunks.h"

#include "formats/gif/Crc32.h"

#include <algorithm>
#include <stdexcept>

namespace fg::formats {

namespace {

// PNG lengths are big-endian and at most 2^31 - 1.
constexpr std::uint32_t maxChunkLength = 0x7FFFFFFFu;

// Combines four bytes, most significant first: 00 00 00 0D gives 13. Fails as in.bytes does when
// fewer than four bytes remain.
Result<std::uint32_t> bigEndian32(ByteReader& in) {
    FG_TRY(Bytes b, in.bytes(4));
    return static_cast<std::uint32_t>(b[0]) << 24 | static_cast<std::uint32_t>(b[1]) << 16 |
           static_cast<std::uint32_t>(b[2]) << 8 | static_cast<std::uint32_t>(b[3]);
}

// Both cases pass, because PNG uses the case of each letter to mark chunk properties.
bool isLetter(std::byte b) {
    const auto c = static_cast<char>(b);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

Result<std::vector<PngChunk>> readPngChunks(Bytes file) {
    ByteReader in(file);
    FG_CHECK(in.expect(pngSignature, "PNG signature"));
    std::vector<PngChunk> chunks;
    for (;;) {
        // The offset of the length field, which errors about this chunk report.
        const std::size_t start = in.absoluteOffset();
        FG_TRY(std::uint32_t length, bigEndian32(in));
        if (length > maxChunkLength) return Error{"chunk length beyond 2^31 - 1", start};
        // Type and data are taken together because the CRC covers both. After the bound above, 4 +
        // length fits even a 32-bit size_t.
        FG_TRY(Bytes typeAndData, in.bytes(std::size_t{4} + length));
        FG_TRY(std::uint32_t storedCrc, bigEndian32(in));
        // The letters are checked before the CRC is compared, so a bad type is reported at its own
        // offset rather than as a CRC mismatch.
        if (!std::all_of(typeAndData.begin(), typeAndData.begin() + 4, isLetter))
            return Error{"chunk type of other than four letters", start + 4};
        PngChunk chunk{std::string(reinterpret_cast<const char*>(typeAndData.data()), 4), typeAndData.subspan(4)};
        if (crc32(typeAndData) != storedCrc) return Error{"CRC mismatch in chunk " + chunk.type, start};
        // Only the first chunk's type is checked here. If the input ends before IEND, bigEndian32
        // or bytes returns the error.
        if (chunks.empty() && chunk.type != "IHDR") return Error{"first chunk is not IHDR", start};
        const bool end = chunk.type == "IEND";
        chunks.push_back(chunk);
        if (end) {
            if (!in.atEnd()) return in.fail("bytes after IEND");
            return chunks;
        }
    }
}

void appendBigEndian32(ByteWriter& out, std::uint32_t value) {
    // 0x0000000D is written as 00 00 00 0D.
    for (int shift = 24; shift >= 0; shift -= 8) out.u8(static_cast<std::uint8_t>(value >> shift));
}

void appendPngChunk(ByteWriter& out, std::string_view type, Bytes data) {
    // Only the length of the type is checked, not that it is made of letters.
    if (type.size() != 4) throw std::invalid_argument("appendPngChunk: type of other than four letters");
    if (data.size() > maxChunkLength) throw std::invalid_argument("appendPngChunk: chunk too long");
    const auto length = static_cast<std::uint32_t>(data.size());
    // The CRC of the type seeds the CRC of the data, giving one CRC over both, as readPngChunks
    // computes it.
    const std::uint32_t crc = crc32(data, crc32(asBytes(type)));
    appendBigEndian32(out, length);
    out.text(type).bytes(data);
    appendBigEndian32(out, crc);
}

}  // namespace fg::formats
