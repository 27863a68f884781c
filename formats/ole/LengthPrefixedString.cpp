/*
 * Reads and writes length-prefixed 8-bit and UTF-16 strings and computes their encoded sizes.
 * Readers require the last stored character to be NUL and drop only that one, so inner NULs
 * survive; writers store an empty string as a bare zero length with no NUL, which the readers turn
 * back into an empty string.
 */
#include "formats/ole/LengthPrefixedString.h"

namespace fg::formats::ole {

Result<std::string> readAnsiCharacters(ByteReader& reader, std::uint32_t length) {
    // A zero length stores no characters, not even a NUL, so nothing more is read.
    if (length == 0) return std::string();
    std::size_t start = reader.absoluteOffset();
    FG_TRY(Bytes text, reader.bytes(length));
    if (text.back() != std::byte{0}) return Error{"string of " + std::to_string(length) + " bytes has no NUL", start};
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() - 1);
}

Result<std::u16string> readUnicodeCharacters(ByteReader& reader, std::uint32_t length) {
    if (length == 0) return std::u16string();
    std::size_t start = reader.absoluteOffset();
    // Divided, not multiplied, so that no length can overflow.
    if (length > reader.remaining() / 2)
        return Error{"string of " + std::to_string(length) + " characters runs past the stream", start};
    std::u16string text;
    text.reserve(length);
    // Each code unit is read separately; a length of 3 reads 6 bytes, such as 'a', 'b', NUL.
    for (std::uint32_t i = 0; i < length; ++i) {
        FG_TRY(std::uint16_t c, reader.u16());
        text.push_back(static_cast<char16_t>(c));
    }
    if (text.back() != u'\0') return Error{"string of " + std::to_string(length) + " characters has no NUL", start};
    text.pop_back();
    return text;
}

Result<std::string> readLengthPrefixedAnsiString(ByteReader& reader) {
    FG_TRY(std::uint32_t length, reader.u32());
    return readAnsiCharacters(reader, length);
}

Result<std::u16string> readLengthPrefixedUnicodeString(ByteReader& reader) {
    FG_TRY(std::uint32_t length, reader.u32());
    return readUnicodeCharacters(reader, length);
}

void writeLengthPrefixedAnsiString(ByteWriter& writer, std::string_view text) {
    if (text.empty()) {
        writer.u32(0);
        return;
    }
    writer.u32(static_cast<std::uint32_t>(text.size() + 1)).text(text).u8(0);
}

void writeLengthPrefixedUnicodeString(ByteWriter& writer, std::u16string_view text) {
    if (text.empty()) {
        writer.u32(0);
        return;
    }
    writer.u32(static_cast<std::uint32_t>(text.size() + 1));
    for (char16_t c : text) writer.u16(c);
    writer.u16(0);
}

// For "ab" this gives 4 + 3 = 7 bytes; the Unicode size below gives 4 + 3 * 2 = 10.
std::size_t lengthPrefixedAnsiStringSize(std::string_view text) { return 4 + (text.empty() ? 0 : text.size() + 1); }

std::size_t lengthPrefixedUnicodeStringSize(std::u16string_view text) {
    return 4 + (text.empty() ? 0 : (text.size() + 1) * 2);
}

}  // namespace fg::formats::ole
