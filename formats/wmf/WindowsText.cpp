/*
 * Converts metafile text between 8-bit bytes and UTF-16, one byte per character. The Cyrillic and
 * default sets go to the Windows-1251 helpers. Any other set uses the table below for 0x80 to 0x9F
 * and keeps every other byte as the same code point.
 */
#include "formats/wmf/WindowsText.h"

#include "formats/core/Cp1251.h"
#include "formats/wmf/WmfConstants.h"

#include <algorithm>
#include <array>

namespace fg::formats::wmf {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; the five bytes
// without a character pass through unchanged, as the system converts them.
constexpr std::array<char16_t, 32> kCp1252Controls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isCyrillicCodePage(std::uint8_t charSet) {
    return charSet == RUSSIAN_CHARSET || charSet == DEFAULT_CHARSET;
}

}  // namespace

std::u16string decodeWindowsText(Bytes text, std::uint8_t charSet) {
    if (isCyrillicCodePage(charSet)) return decodeCp1251(text);
    std::u16string out;
    out.reserve(text.size());
    for (std::byte b : text) {
        const auto value = static_cast<unsigned>(b);
        // For example, byte 0x93 becomes U+201C, and byte 0x41 stays U+0041.
        out.push_back(value >= 0x80 && value < 0xA0 ? kCp1252Controls[value - 0x80] : static_cast<char16_t>(value));
    }
    return out;
}

Result<std::string> encodeWindowsText(std::u16string_view text, std::uint8_t charSet) {
    if (isCyrillicCodePage(charSet)) return encodeCp1251(text);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // The table is searched first, so the five pass-through bytes round-trip: U+0081 maps back
        // to 0x81.
        auto found = std::find(kCp1252Controls.begin(), kCp1252Controls.end(), c);
        if (found != kCp1252Controls.end())
            out.push_back(static_cast<char>(0x80 + (found - kCp1252Controls.begin())));
        else if (c < 0x100 && !(c >= 0x80 && c < 0xA0))
            out.push_back(static_cast<char>(c));
        else
            return Error{"character not in Windows-1252", i};
    }
    return out;
}

}  // namespace fg::formats::wmf
