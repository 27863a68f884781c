#pragma once
// The variable-length LZW code of GIF image data (GIF89a appendix F): codes
// of minCodeSize + 1 up to 12 bits, packed from the least significant bit,
// starting with a clear code and ending with the end-of-information code.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace fg::formats {

inline constexpr int lzwMaxCodeBits = 12;
inline constexpr int lzwTableSize = 1 << lzwMaxCodeBits;

// The packed codes of the indices (each below 1 << minCodeSize; minCodeSize
// 2 to 8). When the table is full the encoder sends a clear code.
ByteVector lzwEncode(std::span<const std::uint8_t> indices, int minCodeSize);

// Decodes packed codes into exactly pixelCount indices. Codes after the
// last pixel up to the end-of-information code are ignored, as viewers do;
// a code that refers past the table, or data that ends before pixelCount
// indices, is an error at `base` + the byte where it was found.
Result<std::vector<std::uint8_t>> lzwDecode(Bytes packed, int minCodeSize, std::size_t pixelCount,
                                            std::size_t base = 0);

}  // namespace fg::formats
