#pragma once
// The one reader of untrusted bytes. Every read is bounds-checked and returns
// a Result; a record's body is read through a sub-reader limited to its
// declared length, so no record can read past its own end.

#include "formats/core/Result.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace fg::formats {

using Bytes = std::span<const std::byte>;

class ByteReader {
public:
    // base: the offset of data[0] in the outermost stream, for error messages.
    explicit ByteReader(Bytes data, std::size_t base = 0) : data_(data), base_(base) {}

    std::size_t offset() const { return pos_; }
    std::size_t absoluteOffset() const { return base_ + pos_; }
    std::size_t size() const { return data_.size(); }
    std::size_t remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ == data_.size(); }
    Bytes data() const { return data_; }

    Result<std::uint8_t> u8();
    Result<std::uint16_t> u16();
    Result<std::uint32_t> u32();
    Result<std::uint64_t> u64();
    Result<std::int16_t> i16();
    Result<std::int32_t> i32();

    // A view of the next n bytes (no copy).
    Result<Bytes> bytes(std::size_t n);
    // A reader over the next n bytes; this reader moves past them.
    Result<ByteReader> sub(std::size_t n);
    Status skip(std::size_t n);
    // Moves to an offset within this reader's bytes.
    Status seek(std::size_t offset);
    // Fails unless the next bytes equal the expected ones.
    Status expect(Bytes expected, const char* what);

    // An error located at the current position.
    Error fail(std::string what) const { return Error{std::move(what), absoluteOffset()}; }

private:
    Status need(std::size_t n) const;

    Bytes data_;
    std::size_t base_ = 0;
    std::size_t pos_ = 0;
};

// The bytes of a string literal, without its terminating NUL.
template <std::size_t N>
constexpr std::array<std::byte, N - 1> tag(const char (&text)[N]) {
    std::array<std::byte, N - 1> out{};
    for (std::size_t i = 0; i + 1 < N; ++i) out[i] = static_cast<std::byte>(text[i]);
    return out;
}

// Views a byte container or string as bytes.
inline Bytes asBytes(std::string_view text) {
    return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
}

}  // namespace fg::formats
