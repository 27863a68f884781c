#pragma once
// The 8-bit texts of metafiles, in the code page that the font's character
// set names. The program's texts are Russian and English: a font of the
// Cyrillic set, or of the default set (the system's code page, Windows-1251
// here), holds Windows-1251; every other set is read as Windows-1252, the
// Western code page, whose typographic quotes Latin-1 would lose.

#include "formats/core/Result.h"
#include "formats/core/ByteReader.h"

#include <cstdint>
#include <string>

namespace fg::formats::wmf {

std::u16string decodeWindowsText(Bytes text, std::uint8_t charSet);
Result<std::string> encodeWindowsText(std::u16string_view text, std::uint8_t charSet);

}  // namespace fg::formats::wmf
