#pragma once
// The chunk layer of a PNG file: the 8-byte signature, then chunks of a
// 32-bit big-endian length, a 4-letter type, the data and a CRC-32 over
// type and data, from IHDR to IEND. Only the chunk walk lives here; pixels
// are for a PNG decoder.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fg::formats {

inline constexpr std::array<std::byte, 8> pngSignature{
    std::byte{0x89}, std::byte{'P'}, std::byte{'N'}, std::byte{'G'},
    std::byte{0x0D}, std::byte{0x0A}, std::byte{0x1A}, std::byte{0x0A}};

struct PngChunk {
    std::string type;
    Bytes data;
};

// Walks every chunk, checking lengths against the file, each CRC, that IHDR
// comes first and that IEND ends the file.
Result<std::vector<PngChunk>> readPngChunks(Bytes file);

// Appends a PNG number: 32 bits, big-endian.
void appendBigEndian32(ByteWriter& out, std::uint32_t value);

// Appends one chunk with its length and CRC; type is four letters.
void appendPngChunk(ByteWriter& out, std::string_view type, Bytes data);

}  // namespace fg::formats
