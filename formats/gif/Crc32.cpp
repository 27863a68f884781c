/*
 * Computes the reflected CRC-32 using a 256-entry table that is built at compile time, with one
 * table lookup per byte.
 */
#include "formats/gif/Crc32.h"

#include <array>

namespace fg::formats {

namespace {

constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto table = makeTable();

}  // namespace

std::uint32_t crc32(Bytes data, std::uint32_t crc) {
    // Inverting on entry and on exit means a returned value can be passed back in as crc to
    // continue over more bytes; 0 starts a new CRC.
    crc = ~crc;
    for (std::byte b : data) crc = table[(crc ^ static_cast<std::uint32_t>(b)) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

}  // namespace fg::formats
