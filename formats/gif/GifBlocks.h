#pragma once
// Block labels and fixed sizes of the GIF89a layout.

#include "formats/core/ByteReader.h"

#include <cstdint>

namespace fg::formats::gif_blocks {

inline constexpr auto GIF89A = tag("GIF89a");
inline constexpr auto GIF87A = tag("GIF87a");
inline constexpr auto NETSCAPE20 = tag("NETSCAPE2.0");

inline constexpr std::uint8_t extensionIntroducer = 0x21;
inline constexpr std::uint8_t imageSeparator = 0x2C;
inline constexpr std::uint8_t trailer = 0x3B;
inline constexpr std::uint8_t graphicControlLabel = 0xF9;
inline constexpr std::uint8_t applicationLabel = 0xFF;

inline constexpr std::uint8_t graphicControlSize = 4;
inline constexpr std::uint8_t applicationIdSize = 11;
inline constexpr std::uint8_t loopSubBlockSize = 3;
inline constexpr std::uint8_t loopSubBlockId = 1;
inline constexpr std::size_t maxSubBlock = 255;

// Packed fields of the logical screen and image descriptors.
inline constexpr std::uint8_t colourTableFlag = 0x80;
inline constexpr std::uint8_t interlaceFlag = 0x40;
inline constexpr std::uint8_t colourTableSizeMask = 0x07;
// The screen descriptor's colour resolution, bits 4-6.
inline constexpr std::uint8_t colourResolutionShift = 4;
// The Graphic Control Extension's packed field.
inline constexpr std::uint8_t transparentFlag = 0x01;
inline constexpr std::uint8_t disposalShift = 2;
inline constexpr std::uint8_t disposalMask = 0x07;

}  // namespace fg::formats::gif_blocks
