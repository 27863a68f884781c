/*
 * Converts Windows-1251 bytes to and from UTF-16, and UTF-8 to and from UTF-16. Bytes below 0x80
 * stay the same code unit in both directions. Upper-half bytes go through the one 128-entry table:
 * decoding looks them up by index and encoding searches for them linearly. The UTF-8 functions
 * work on whole code points and use surrogate pairs for values from 0x10000 up. Encoding to
 * Windows-1251 and reading UTF-8 report an Error with the offset where the input failed; the other
 * two directions always return a string.
 */
#include "formats/core/Cp1251.h"

#include <array>

namespace fg::formats {
namespace {

// Characters of the bytes 0x80 to 0xFF. 0x98 has no character in the code
// page; like the system's own conversion it passes through as U+0098.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,};

}  // namespace

std::u16string decodeCp1251(Bytes text) {
    std::u16string out;
    // One byte always gives one code unit, so this reserve is exact.
    out.reserve(text.size());
    for (std::byte b : text) {
        auto value = static_cast<unsigned>(b);
        // Bytes from 0x80 index the table from zero, so byte 0xC0 reads entry 0x40.
        out.push_back(value < 0x80 ? static_cast<char16_t>(value) : kHighHalf[value - 0x80]);
    }
    return out;
}

Result<std::string> encodeCp1251(std::u16string_view text) {
    std::string out;
    // Each accepted character takes one byte, so a successful result is exactly text.size() bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        std::size_t found = 0;
        while (found < kHighHalf.size() && kHighHalf[found] != c) ++found;
        if (found == kHighHalf.size())
            return Error{"character U+" + std::to_string(static_cast<unsigned>(c)) + " is not in Windows-1251", i};
        out.push_back(static_cast<char>(0x80 + found));
    }
    return out;
}

Result<std::u16string> utf8ToUtf16(std::string_view text) {
    std::u16string out;
    std::size_t i = 0;
    auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    while (i < text.size()) {
        unsigned lead = byteAt(i);
        // The lead byte sets the sequence length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx
        // gives 3 and 11110xxx gives 4. A continuation byte, or any byte from 0xF8 up, gives 0.
        // For example, 0xD0 >> 5 is 6, so 0xD0 starts a two-byte sequence.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // The check also fails when the sequence would run past the end; the offset then points at
        // the lead byte.
        if (length == 0 || i + length > text.size()) return Error{"malformed UTF-8", i};
        // The mask 0x7F >> length keeps the lead byte's payload bits: 0x1F for length 2, 0x0F for
        // 3 and 0x07 for 4.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            unsigned next = byteAt(i + k);
            // Each following byte must have the form 10xxxxxx; on failure the offset points at the
            // bad byte, not the lead.
            if ((next & 0xC0) != 0x80) return Error{"malformed UTF-8", i + k};
            code = code << 6 | (next & 0x3F);
        }
        // Code points from 0x10000 become a surrogate pair. For U+1F600, 0x1F600 less 0x10000 is
        // 0xF600, which gives 0xD83D and 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // A high surrogate with a unit after it is combined with that unit into one code point,
        // and the unit after it is consumed.
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size()) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        // Each code point is written in one to four bytes chosen by range. For example, U+0416 is
        // below 0x800, so it becomes 0xD0 0x96.
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | code >> 6));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | code >> 12));
            out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | code >> 18));
            out.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

}  // namespace fg::formats
