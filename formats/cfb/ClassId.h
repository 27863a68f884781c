#pragma once
// A class identifier (GUID) as compound files and OLE streams store it: the
// first three groups little-endian, the last eight bytes as they stand.

#include "formats/core/ByteReader.h"
#include "formats/core/ByteWriter.h"

#include <array>
#include <string>
#include <string_view>

namespace fg::formats::cfb {

struct ClassId {
    static constexpr std::size_t kWireSize = 16;

    std::array<std::byte, kWireSize> bytes{};

    // Text of the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}, hex digits in
    // either case.
    static Result<ClassId> parse(std::string_view text);
    static Result<ClassId> read(ByteReader& reader);
    void write(ByteWriter& writer) const;

    // Upper-case hex in braces, the form parse accepts.
    std::string toString() const;
    bool isNull() const;

    friend bool operator==(const ClassId&, const ClassId&) = default;
};

}  // namespace fg::formats::cfb
