#pragma once
// The 8-byte header that begins every record: version in bits 0-3 and
// instance in bits 4-15 of the first word, then the type, then the length of
// the body that follows.

#include "formats/core/ByteReader.h"
#include "formats/core/ByteWriter.h"

#include <cstdint>

namespace fg::formats::ppt {

struct RecordHeader {
    static constexpr std::size_t kSize = 8;
    // A container's version; its body is a sequence of records.
    static constexpr std::uint8_t kContainerVersion = 0xF;
    static constexpr std::uint16_t kMaxInstance = 0x0FFF;

    std::uint8_t recVer = 0;
    std::uint16_t recInstance = 0;
    std::uint16_t recType = 0;
    std::uint32_t recLen = 0;

    bool isContainer() const { return recVer == kContainerVersion; }

    void write(ByteWriter& out) const;
    static Result<RecordHeader> read(ByteReader& in);
};

}  // namespace fg::formats::ppt
