#pragma once
// The \1CompObj stream (CompObjStream): the object's class, its user type
// name, its clipboard format and its programmatic identifier.

#include "formats/cfb/ClassId.h"
#include "formats/ole/ClipboardFormat.h"

#include <optional>
#include <string>

namespace fg::formats::ole {

struct CompObjStream {
    static constexpr std::u16string_view kStreamName = u"\u0001CompObj";
    static constexpr std::uint32_t kReserved1 = 0xFFFE0001;
    static constexpr std::uint32_t kVersion = 0x00000A03;
    static constexpr std::uint32_t kClassMarker = 0xFFFFFFFF;
    static constexpr std::uint32_t kUnicodeMarker = 0x71B239F4;
    // The reserved, version and class-marker fields before the class id.
    static constexpr std::size_t kHeaderSize = 3 * sizeof(std::uint32_t);
    static constexpr std::size_t kUnicodeMarkerSize = sizeof(std::uint32_t);

    cfb::ClassId clsid;
    std::u16string userType;  // stored as Windows-1251
    ClipboardFormat clipboardFormat;
    std::string progId;  // 8-bit text without the NUL

    // The Unicode forms that follow the marker; absent in streams of old writers.
    struct UnicodePart {
        std::u16string userType;
        ClipboardFormat clipboardFormat;
        std::u16string progId;
    };
    std::optional<UnicodePart> unicode = UnicodePart{};

    // Reserved and version fields are not checked: readers are to ignore
    // them. After a Unicode marker of another value nothing more is read.
    static Result<CompObjStream> read(Bytes stream);
    // Fails when the user type has a character that Windows-1251 lacks.
    Made<ByteVector> write() const;
};

}  // namespace fg::formats::ole
