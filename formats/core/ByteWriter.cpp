/*
 * Appends little-endian values to out_ by splitting each width into two halves of the next smaller
 * width, down to single bytes. finish compares the total with the size given to the constructor,
 * if one was given, before handing out the buffer.
 */
#include "formats/core/ByteWriter.h"

#include <string>

namespace fg::formats {

ByteWriter& ByteWriter::u8(std::uint8_t value) {
    out_.push_back(static_cast<std::byte>(value));
    return *this;
}

ByteWriter& ByteWriter::u16(std::uint16_t value) {
    u8(static_cast<std::uint8_t>(value));
    // The low byte comes first: 0x1234 is written as 34 12.
    return u8(static_cast<std::uint8_t>(value >> 8));
}

ByteWriter& ByteWriter::u32(std::uint32_t value) {
    u16(static_cast<std::uint16_t>(value));
    return u16(static_cast<std::uint16_t>(value >> 16));
}

ByteWriter& ByteWriter::u64(std::uint64_t value) {
    u32(static_cast<std::uint32_t>(value));
    return u32(static_cast<std::uint32_t>(value >> 32));
}

ByteWriter& ByteWriter::bytes(Bytes data) {
    out_.insert(out_.end(), data.begin(), data.end());
    return *this;
}

ByteWriter& ByteWriter::zeros(std::size_t count) {
    out_.insert(out_.end(), count, std::byte{0});
    return *this;
}

ByteWriter& ByteWriter::padTo(std::size_t alignment) {
    // Example: at 700 bytes with alignment 512 it adds 324 zeros; at 1024 bytes the outer modulo
    // makes it add none.
    return zeros((alignment - out_.size() % alignment) % alignment);
}

ByteVector ByteWriter::finish() && {
    // SIZE_MAX marks a writer built without an expected size, and such a writer is never checked.
    if (expected_ != SIZE_MAX && out_.size() != expected_)
        throw std::logic_error("writer produced " + std::to_string(out_.size()) + " bytes, computed " +
                               std::to_string(expected_));
    return std::move(out_);
}

}  // namespace fg::formats
