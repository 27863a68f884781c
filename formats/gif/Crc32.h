#pragma once
// The CRC-32 of PNG chunks (ISO 3309 polynomial, reflected, 0xEDB88320).

#include "formats/core/ByteReader.h"

#include <cstdint>

namespace fg::formats {

// Continues a CRC over more bytes; start with crc = 0.
std::uint32_t crc32(Bytes data, std::uint32_t crc = 0);

}  // namespace fg::formats
