/*
 * Encodes and decodes GIF's variable-width LZW. The encoder keeps a dense child table indexed by
 * code and next index. It emits a code whenever the current string cannot be extended, widens
 * codes as the table grows, and sends a clear code to reset the table before it fills. The decoder
 * keeps a prefix, suffix, first index and length for each entry, and writes each string back to
 * front. CodePacker and CodeUnpacker carry the codes across bytes, least significant bit first.
 */
#include "formats/gif/Lzw.h"

#include <stdexcept>
#include <string>

namespace fg::formats {

namespace {

// Packs codes of varying width, least significant bit first.
class CodePacker {
public:
    void put(unsigned code, int bits) {
        // The buffer is zero above filled_, so OR places the code just above the pending bits. The
        // code must have no bits set above its width, or they would spill into the next code.
        buffer_ |= static_cast<std::uint32_t>(code) << filled_;
        filled_ += bits;
        while (filled_ >= 8) {
            out_.push_back(static_cast<std::byte>(buffer_ & 0xFFu));
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }
    ByteVector finish() && {
        // Leftover bits fill the last byte, and its higher bits are zero.
        if (filled_ > 0) out_.push_back(static_cast<std::byte>(buffer_ & 0xFFu));
        return std::move(out_);
    }

private:
    ByteVector out_;
    std::uint32_t buffer_ = 0;
    int filled_ = 0;
};

// Reads codes of varying width, least significant bit first.
class CodeUnpacker {
public:
    explicit CodeUnpacker(Bytes data) : data_(data) {}
    bool get(int bits, unsigned& code) {
        while (filled_ < bits) {
            // Returns false when the data run out before a full code is read; the bits gathered so
            // far stay in the buffer.
            if (pos_ == data_.size()) return false;
            buffer_ |= static_cast<std::uint32_t>(data_[pos_++]) << filled_;
            filled_ += 8;
        }
        // For example, with bits 3 and buffer 0b10110 the code is 0b110 (6), leaving 0b10 in the
        // buffer.
        code = buffer_ & ((1u << bits) - 1u);
        buffer_ >>= bits;
        filled_ -= bits;
        return true;
    }
    std::size_t position() const { return pos_; }

private:
    Bytes data_;
    std::size_t pos_ = 0;
    std::uint32_t buffer_ = 0;
    int filled_ = 0;
};

}  // namespace

ByteVector lzwEncode(std::span<const std::uint8_t> indices, int minCodeSize) {
    if (minCodeSize < 2 || minCodeSize > 8) throw std::invalid_argument("lzwEncode: minimum code size out of 2..8");
    const unsigned alphabet = 1u << minCodeSize;
    const unsigned clearCode = alphabet;
    const unsigned endCode = alphabet + 1;
    // child[code * alphabet + index]: the code of that string extended by
    // one index, 0 when not yet in the table (no new code is 0).
    std::vector<std::uint16_t> child(static_cast<std::size_t>(lzwTableSize) * alphabet, 0);

    CodePacker out;
    int codeBits = minCodeSize + 1;
    unsigned lastCode = endCode;
    // The stream opens with a clear code, so the decoder starts from a fresh table.
    out.put(clearCode, codeBits);
    if (indices.empty()) {
        // Empty input gives just the clear code and the end code.
        out.put(endCode, codeBits);
        return std::move(out).finish();
    }
    unsigned current = indices[0];
    if (current >= alphabet) throw std::invalid_argument("lzwEncode: index beyond the code size");
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const unsigned next = indices[i];
        if (next >= alphabet) throw std::invalid_argument("lzwEncode: index beyond the code size");
        const std::size_t slot = static_cast<std::size_t>(current) * alphabet + next;
        // When the current string plus next is already in the table, the encoder keeps extending
        // it and emits nothing yet.
        if (child[slot] != 0) {
            current = child[slot];
            continue;
        }
        out.put(current, codeBits);
        // New codes follow lastCode, so the first one is alphabet + 2, just past the end code.
        child[slot] = static_cast<std::uint16_t>(++lastCode);
        // The width grows once a code no longer fits. For example, with minCodeSize 2 and codeBits
        // 3, lastCode reaching 8 makes codes 4 bits wide.
        if (lastCode >= (1u << codeBits)) ++codeBits;
        // Clear one code early, so that no code ever needs 13 bits.
        if (lastCode == lzwTableSize - 1) {
            out.put(clearCode, codeBits);
            std::fill(child.begin(), child.end(), 0);
            codeBits = minCodeSize + 1;
            lastCode = endCode;
        }
        // The index that broke the match starts the next string.
        current = next;
    }
    // The last pending string is still unemitted, so it goes out before the end code.
    out.put(current, codeBits);
    out.put(endCode, codeBits);
    return std::move(out).finish();
}

Result<std::vector<std::uint8_t>> lzwDecode(Bytes packed, int minCodeSize, std::size_t pixelCount,
                                            std::size_t base) {
    if (minCodeSize < 2 || minCodeSize > 8)
        return Error{"LZW minimum code size " + std::to_string(minCodeSize) + " outside 2..8", base};
    const unsigned clearCode = 1u << minCodeSize;
    const unsigned endCode = clearCode + 1;

    // Each table entry is its prefix code and its last index; strings are
    // written back to front into the output.
    std::vector<std::uint16_t> prefix(lzwTableSize);
    std::vector<std::uint8_t> suffix(lzwTableSize);
    std::vector<std::uint8_t> first(lzwTableSize);
    std::vector<std::uint16_t> length(lzwTableSize);
    // Each single-index entry has length 1, with the index as both its first and its last.
    for (unsigned c = 0; c < clearCode; ++c) {
        suffix[c] = first[c] = static_cast<std::uint8_t>(c);
        length[c] = 1;
    }

    std::vector<std::uint8_t> out;
    out.reserve(pixelCount);
    CodeUnpacker in(packed);
    int codeBits = minCodeSize + 1;
    unsigned nextCode = endCode + 1;
    // -1 means no string has been read since the start or the last clear, so no entry is made for
    // this code.
    int previous = -1;
    while (out.size() < pixelCount) {
        unsigned code = 0;
        if (!in.get(codeBits, code))
            return Error{"image data ends after " + std::to_string(out.size()) + " of " +
                             std::to_string(pixelCount) + " pixels",
                         base + in.position()};
        // Entries above the new nextCode stay in the vectors, but a code above nextCode is refused
        // until it is made again.
        if (code == clearCode) {
            codeBits = minCodeSize + 1;
            nextCode = endCode + 1;
            previous = -1;
            continue;
        }
        // An end code before pixelCount is an error. Data after the last needed pixel is never
        // read, so no end code is required there.
        if (code == endCode)
            return Error{"end code after " + std::to_string(out.size()) + " of " + std::to_string(pixelCount) +
                             " pixels",
                         base + in.position()};
        unsigned emitted = code;
        if (previous < 0) {
            if (code >= clearCode)
                return Error{"first code " + std::to_string(code) + " is not a colour index", base + in.position()};
        } else if (code > nextCode) {
            return Error{"code " + std::to_string(code) + " beyond the table's " + std::to_string(nextCode) +
                             " entries",
                         base + in.position()};
        } else if (nextCode < lzwTableSize) {
            // The new entry is the previous string and the first index of
            // this one (of itself, when this code is the entry being made).
            const auto p = static_cast<unsigned>(previous);
            prefix[nextCode] = static_cast<std::uint16_t>(p);
            first[nextCode] = first[p];
            suffix[nextCode] = code == nextCode ? first[p] : first[code];
            length[nextCode] = static_cast<std::uint16_t>(length[p] + 1);
            ++nextCode;
            // The width grows when nextCode reaches 2^codeBits, up to lzwMaxCodeBits.
            if (nextCode == (1u << codeBits) && codeBits < lzwMaxCodeBits) ++codeBits;
        }
        // A string longer than the pixels left is cut. skip is how many of its trailing indices to
        // drop, found by walking prefix from its end.
        const std::size_t size = std::min<std::size_t>(length[emitted], pixelCount - out.size());
        const std::size_t skip = length[emitted] - size;
        const std::size_t start = out.size();
        out.resize(start + size);
        unsigned c = emitted;
        for (std::size_t k = 0; k < skip; ++k) c = prefix[c];
        // The string is filled from its last index back to its first, following prefix.
        for (std::size_t k = size; k-- > 0;) {
            out[start + k] = suffix[c];
            c = prefix[c];
        }
        previous = static_cast<int>(code);
    }
    return out;
}

}  // namespace fg::formats
