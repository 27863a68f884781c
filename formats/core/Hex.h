#pragma once
// Numbers in hex for error messages: "0x" and a fixed count of upper-case
// digits, as record types and property types are written in the formats'
// documents.

#include <cstdint>
#include <string>

namespace fg::formats {

inline std::string hex(std::uint32_t value, int digits = 4) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "0x";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out.push_back(kDigits[(value >> shift) & 0xF]);
    return out;
}

}  // namespace fg::formats
