#pragma once
// A class or format identifier as the compound-file and property-set formats
// store it: the first three fields little-endian, the last eight bytes in order.

#include "formats/core/ByteWriter.h"

#include <array>
#include <cstdint>

namespace fg::formats::ppt {

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    static constexpr std::size_t kSize = 16;

    void write(ByteWriter& out) const;
    ByteVector bytes() const;
};

// The class of a whole presentation (`PowerPoint.Show.8`): the root entry of
// its compound file carries it.
inline constexpr Guid CLSID_PowerPointShow8{0x64818D10, 0x4F9B, 0x11CF, {0x86, 0xEA, 0x00, 0xAA, 0x00, 0xB9, 0x29, 0xE8}};

}  // namespace fg::formats::ppt
