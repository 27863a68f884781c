#pragma once
// The length-prefixed strings of OLE streams: a 32-bit length that counts
// the terminating NUL (0 for an empty string), then the characters.

#include "formats/core/ByteReader.h"
#include "formats/core/ByteWriter.h"

#include <string>

namespace fg::formats::ole {

// LengthPrefixedAnsiString: 8-bit characters (here Windows-1251), returned
// without the NUL.
Result<std::string> readLengthPrefixedAnsiString(ByteReader& reader);
// LengthPrefixedUnicodeString: the length counts UTF-16 code units.
Result<std::u16string> readLengthPrefixedUnicodeString(ByteReader& reader);

// The characters after a length that was read already; shared with the
// clipboard-format fields, whose first word is a marker or a length.
Result<std::string> readAnsiCharacters(ByteReader& reader, std::uint32_t length);
Result<std::u16string> readUnicodeCharacters(ByteReader& reader, std::uint32_t length);

void writeLengthPrefixedAnsiString(ByteWriter& writer, std::string_view text);
void writeLengthPrefixedUnicodeString(ByteWriter& writer, std::u16string_view text);
std::size_t lengthPrefixedAnsiStringSize(std::string_view text);
std::size_t lengthPrefixedUnicodeStringSize(std::u16string_view text);

}  // namespace fg::formats::ole
