// The LZW code of GIF image data: round trips over the inputs that stress
// the code table (runs that make the code its own entry, noise that fills
// the table and forces clear codes, every code width), and the faults a
// decoder must refuse.

#include "formats/gif/Lzw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fg::formats {
namespace {

std::vector<std::uint8_t> make(std::size_t n, const std::function<std::uint8_t(std::size_t)>& f) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = f(i);
    return v;
}

std::uint8_t noise(std::size_t i, unsigned bits) {
    std::uint32_t x = static_cast<std::uint32_t>(i) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return static_cast<std::uint8_t>(x & ((1u << bits) - 1u));
}

struct RoundTrip {
    std::string name;
    int minCodeSize;
    std::vector<std::uint8_t> indices;
};

TEST(Lzw, DecodesWhatItEncodes) {
    const std::vector<RoundTrip> cases = {
        {"one pixel", 2, {3}},
        {"no pixels", 2, {}},
        {"a long run of one index (each new code is the one just made)", 2, make(100000, [](auto) { return 1; })},
        {"two colours alternating", 2, make(5000, [](auto i) { return static_cast<std::uint8_t>(i % 2); })},
        {"noise in 256 colours (the table fills many times)", 8, make(200000, [](auto i) { return noise(i, 8); })},
        {"noise in 4 colours", 2, make(60000, [](auto i) { return noise(i, 2); })},
        {"a ramp that repeats with growing strings", 5,
         make(70000, [](auto i) { return static_cast<std::uint8_t>((i / 7) % 32); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ByteVector packed = lzwEncode(c.indices, c.minCodeSize);
        auto decoded = lzwDecode(packed, c.minCodeSize, c.indices.size());
        ASSERT_TRUE(decoded.ok()) << decoded.error().describe();
        EXPECT_EQ(*decoded, c.indices);
    }
}

TEST(Lzw, NoiseFillsTheTableAndRestartsAtTwelveBits) {
    // 8-bit noise gains nothing from the table: after the first codes every
    // code is 9 to 12 bits wide, so the packed size shows whether the width
    // grew to 12 and came back down after each clear.
    const auto indices = make(400000, [](auto i) { return noise(i, 8); });
    const ByteVector packed = lzwEncode(indices, 8);
    const double bitsPerCode = 8.0 * static_cast<double>(packed.size()) / static_cast<double>(indices.size());
    EXPECT_GT(bitsPerCode, 10.5);
    EXPECT_LT(bitsPerCode, 12.0);
}

TEST(Lzw, RefusesBrokenData) {
    // Codes are packed least significant bit first; with minimum size 2 the
    // clear code is 4, the end code 5, and the first codes are 3 bits wide.
    auto pack = [](std::initializer_list<unsigned> codes) {
        ByteVector out;
        std::uint32_t buffer = 0;
        int filled = 0;
        for (unsigned c : codes) {
            buffer |= c << filled;
            filled += 3;
            while (filled >= 8) {
                out.push_back(static_cast<std::byte>(buffer & 0xFF));
                buffer >>= 8;
                filled -= 8;
            }
        }
        if (filled > 0) out.push_back(static_cast<std::byte>(buffer & 0xFF));
        return out;
    };
    struct Case {
        std::string name;
        ByteVector packed;
        int minCodeSize;
        std::size_t pixels;
        std::string error;
    };
    const std::vector<Case> cases = {
        // The pad bits of the last byte read as two more codes 0.
        {"data ends before the pixels", pack({4, 1, 2}), 2, 10, "image data ends after 4 of 10 pixels"},
        {"end code before the pixels", pack({4, 1, 5}), 2, 3, "end code after 1 of 3 pixels"},
        {"a code beyond the table", pack({4, 1, 7}), 2, 3, "code 7 beyond the table's 6 entries"},
        {"a first code that is not a colour", pack({4, 6}), 2, 3, "first code 6 is not a colour index"},
        {"a minimum code size of 9", pack({4}), 9, 1, "LZW minimum code size 9 outside 2..8"},
        {"a minimum code size of 1", pack({4}), 1, 1, "LZW minimum code size 1 outside 2..8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = lzwDecode(c.packed, c.minCodeSize, c.pixels);
        ASSERT_FALSE(decoded.ok());
        EXPECT_EQ(decoded.error().what, c.error);
    }
}

TEST(Lzw, ReadsOnAtTwelveBitsWhenTheTableIsFullAndNoClearComes) {
    // Some encoders let the table fill and go on without a clear code; the
    // decoder must then keep 12-bit codes and add no entries. Literal codes
    // 1, 2, 3 in turn: each adds an entry until code 4095, the width
    // growing by the rule of the format when the next entry needs a bit
    // more, and 500 more literals follow at 12 bits.
    ByteVector packed;
    std::uint32_t buffer = 0;
    int filled = 0;
    auto put = [&](unsigned code, int bits) {
        buffer |= code << filled;
        filled += bits;
        for (; filled >= 8; filled -= 8, buffer >>= 8) packed.push_back(static_cast<std::byte>(buffer & 0xFF));
    };
    int bits = 3;
    unsigned next = 6;
    put(4, bits);
    std::vector<std::uint8_t> expected;
    for (int i = 0; i < 4090 + 1 + 500; ++i) {
        const auto literal = static_cast<std::uint8_t>(1 + i % 3);
        put(literal, bits);
        expected.push_back(literal);
        if (i > 0 && next < 4096 && ++next == (1u << bits) && bits < 12) ++bits;
    }
    put(5, bits);
    if (filled > 0) packed.push_back(static_cast<std::byte>(buffer & 0xFF));
    auto decoded = lzwDecode(packed, 2, expected.size());
    ASSERT_TRUE(decoded.ok()) << decoded.error().describe();
    EXPECT_EQ(*decoded, expected);
}

TEST(Lzw, TakesTheCodeMadeByItsOwnStringAndIgnoresDataAfterTheLastPixel) {
    // Codes 4 (clear), 1, 6 (= "1" and its own first index: 1 1) in 3 bits
    // each, then junk bits.
    const ByteVector packed{std::byte{0x8C}, std::byte{0xFF}};
    auto decoded = lzwDecode(packed, 2, 3);
    ASSERT_TRUE(decoded.ok()) << decoded.error().describe();
    EXPECT_EQ(*decoded, (std::vector<std::uint8_t>{1, 1, 1}));
}

}  // namespace
}  // namespace fg::formats
