#pragma once
// Little-endian writer into a growing buffer. Writers compute their lengths
// first; `finish` checks that what was written has exactly the length that
// was computed.

#include "formats/core/ByteReader.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace fg::formats {

using ByteVector = std::vector<std::byte>;

class ByteWriter {
public:
    ByteWriter() = default;
    explicit ByteWriter(std::size_t expectedSize) : expected_(expectedSize) { out_.reserve(expectedSize); }

    ByteWriter& u8(std::uint8_t value);
    ByteWriter& u16(std::uint16_t value);
    ByteWriter& u32(std::uint32_t value);
    ByteWriter& u64(std::uint64_t value);
    ByteWriter& i16(std::int16_t value) { return u16(static_cast<std::uint16_t>(value)); }
    ByteWriter& i32(std::int32_t value) { return u32(static_cast<std::uint32_t>(value)); }
    ByteWriter& bytes(Bytes data);
    ByteWriter& text(std::string_view data) { return bytes(asBytes(data)); }
    ByteWriter& zeros(std::size_t count);
    // Zeros up to the next multiple of `alignment`.
    ByteWriter& padTo(std::size_t alignment);

    std::size_t size() const { return out_.size(); }
    const ByteVector& buffer() const { return out_; }

    // The written bytes; throws std::logic_error when a size was announced
    // and not met, since that is a fault of the writer, not of any input.
    ByteVector finish() &&;

private:
    ByteVector out_;
    std::size_t expected_ = SIZE_MAX;
};

}  // namespace fg::formats
