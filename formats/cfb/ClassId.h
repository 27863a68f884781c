#pragma once
// A class identifier (GUID) as compound files and OLE streams store it: the
// first three groups little-endian, the last eight bytes as they stand.

#include "formats/core/ByteReader.h"
#include "formats/core/ByteWriter.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fg::formats::cfb {

struct ClassId {
    static constexpr std::size_t kWireSize = 16;

    std::array<std::byte, kWireSize> bytes{};

    // The identifier {data1-data2-data3-data4}, for constants: the first
    // three fields are stored little-endian, data4 as it stands.
    static constexpr ClassId fromFields(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3,
                                        std::array<std::uint8_t, 8> data4) {
        ClassId id;
        for (std::size_t i = 0; i < 4; ++i) id.bytes[i] = std::byte(data1 >> (8 * i) & 0xFF);
        for (std::size_t i = 0; i < 2; ++i) id.bytes[4 + i] = std::byte(data2 >> (8 * i) & 0xFF);
        for (std::size_t i = 0; i < 2; ++i) id.bytes[6 + i] = std::byte(data3 >> (8 * i) & 0xFF);
        for (std::size_t i = 0; i < data4.size(); ++i) id.bytes[8 + i] = std::byte(data4[i]);
        return id;
    }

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
