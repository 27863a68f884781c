#pragma once
// Windows-1251 (Russian and English) to and from UTF-16. Every byte value
// maps to one character, so decoding never fails; encoding fails on a
// character the code page lacks.

#include "formats/core/Result.h"
#include "formats/core/ByteReader.h"

#include <string>

namespace fg::formats {

std::u16string decodeCp1251(Bytes text);
Result<std::string> encodeCp1251(std::u16string_view text);

// UTF-8 to UTF-16 and back, for tools and tests that hold texts as UTF-8.
Result<std::u16string> utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace fg::formats
