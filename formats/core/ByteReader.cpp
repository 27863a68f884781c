/*
 * Implements the bounds-checked reads. Each read asks need whether enough bytes remain before
 * touching data_, and only then advances pos_, so pos_ never passes the size. Multi-byte values
 * are assembled little-endian. Errors carry base_ plus the position, so a sub-reader reports
 * offsets in the outer stream.
 */
#include "formats/core/ByteReader.h"

#include <algorithm>

namespace fg::formats {

Status ByteReader::need(std::size_t n) const {
    // Comparing with remaining() instead of adding n to pos_ cannot overflow, however large n is.
    if (n > remaining())
        return fail("needs " + std::to_string(n) + " bytes, " + std::to_string(remaining()) + " left");
    return success();
}

Result<std::uint8_t> ByteReader::u8() {
    FG_CHECK(need(1));
    return static_cast<std::uint8_t>(data_[pos_++]);
}

Result<std::uint16_t> ByteReader::u16() {
    FG_CHECK(need(2));
    auto value = static_cast<std::uint16_t>(static_cast<unsigned>(data_[pos_]) |
                                            static_cast<unsigned>(data_[pos_ + 1]) << 8);
    pos_ += 2;
    return value;
}

Result<std::uint32_t> ByteReader::u32() {
    FG_CHECK(need(4));
    std::uint32_t value = 0;
    // Builds the value from the last byte down: bytes 01 02 03 04 give 0x04030201.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint32_t>(data_[pos_ + static_cast<std::size_t>(i)]);
    pos_ += 4;
    return value;
}

Result<std::uint64_t> ByteReader::u64() {
    FG_TRY(std::uint64_t low, u32());
    FG_TRY(std::uint64_t high, u32());
    // The low word comes first in the bytes.
    return high << 32 | low;
}

Result<std::int16_t> ByteReader::i16() {
    FG_TRY(std::uint16_t value, u16());
    return static_cast<std::int16_t>(value);
}

Result<std::int32_t> ByteReader::i32() {
    FG_TRY(std::uint32_t value, u32());
    return static_cast<std::int32_t>(value);
}

Result<Bytes> ByteReader::bytes(std::size_t n) {
    FG_CHECK(need(n));
    Bytes view = data_.subspan(pos_, n);
    pos_ += n;
    return view;
}

Result<ByteReader> ByteReader::sub(std::size_t n) {
    std::size_t start = absoluteOffset();
    FG_TRY(Bytes view, bytes(n));
    // Giving the sub-reader the absolute start keeps its error offsets in terms of the outer
    // stream.
    return ByteReader(view, start);
}

Status ByteReader::skip(std::size_t n) {
    FG_CHECK(need(n));
    pos_ += n;
    return success();
}

Status ByteReader::seek(std::size_t offset) {
    // Seeking to exactly the end is allowed and leaves the reader at its end.
    if (offset > data_.size())
        return fail("seek to " + std::to_string(offset) + " past the end at " + std::to_string(data_.size()));
    pos_ = offset;
    return success();
}

Status ByteReader::expect(Bytes expected, const char* what) {
    std::size_t start = pos_;
    FG_TRY(Bytes actual, bytes(expected.size()));
    if (!std::equal(actual.begin(), actual.end(), expected.begin())) {
        // Restores the position so a failed match consumes nothing; a short input fails inside
        // bytes before the position moves.
        pos_ = start;
        return fail(std::string("expected ") + what);
    }
    return success();
}

}  // namespace fg::formats
