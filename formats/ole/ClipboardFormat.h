#pragma once
// ClipboardFormatOrAnsiString / ClipboardFormatOrUnicodeString: no format,
// a standard format number, or a format registered by name.

#include "formats/core/ByteReader.h"
#include "formats/core/ByteWriter.h"

#include <string>

namespace fg::formats::ole {

inline constexpr std::uint32_t CF_METAFILEPICT = 3;

struct ClipboardFormat {
    enum class Kind { None, Standard, Named };

    Kind kind = Kind::None;
    std::uint32_t standard = 0;  // Kind::Standard
    std::string name;            // Kind::Named: 8-bit text (ANSI form) without the NUL
    std::u16string unicodeName;  // Kind::Named in the Unicode form

    static ClipboardFormat none() { return {}; }
    static ClipboardFormat standardFormat(std::uint32_t format) { return {Kind::Standard, format, {}, {}}; }
    static ClipboardFormat named(std::string name) { return {Kind::Named, 0, std::move(name), {}}; }

    static Result<ClipboardFormat> readAnsi(ByteReader& reader);
    static Result<ClipboardFormat> readUnicode(ByteReader& reader);
    void writeAnsi(ByteWriter& writer) const;
    void writeUnicode(ByteWriter& writer) const;
    std::size_t ansiSize() const;
    std::size_t unicodeSize() const;

    friend bool operator==(const ClipboardFormat&, const ClipboardFormat&) = default;
};

}  // namespace fg::formats::ole
