/*
 * Converts class identifiers between the braced hex text and the 16 stored bytes. One table of
 * byte positions is used in both directions, so parse and toString undo each other.
 */
#include "formats/cfb/ClassId.h"

#include <algorithm>

namespace fg::formats::cfb {
namespace {

// Where each byte of the stored form comes from in the text's 32 hex digits:
// the first three groups are stored little-endian.
constexpr std::array<std::size_t, ClassId::kWireSize> kDigitPairOfByte = {3, 2, 1, 0, 5, 4, 7, 6,
                                                                          8, 9, 10, 11, 12, 13, 14, 15};
// Literal characters must match exactly; each X takes one hex digit, 32 in all.
constexpr std::string_view kLayout = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";

// Returns -1 for anything that is not a hex digit, which parse reports at that character's
// position.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Result<ClassId> ClassId::parse(std::string_view text) {
    if (text.size() != kLayout.size()) return Error{"class ID text must have " + std::to_string(kLayout.size()) + " characters", 0};
    std::array<std::uint8_t, kWireSize> digitPairs{};
    std::size_t digit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kLayout[i] != 'X') {
            if (text[i] != kLayout[i]) return Error{std::string("class ID text expects '") + kLayout[i] + "'", i};
            continue;
        }
        int value = hexValue(text[i]);
        if (value < 0) return Error{"class ID text has a character that is not a hex digit", i};
        // Two digits fill one byte, high nibble first: the digits 3 and F give 0x3F.
        digitPairs[digit / 2] = static_cast<std::uint8_t>(digitPairs[digit / 2] << 4 | value);
        ++digit;
    }
    ClassId id;
    // For the text {00112233-4455-6677-8899-AABBCCDDEEFF} the bytes come out 33 22 11 00 55 44 77
    // 66 88 99 AA BB CC DD EE FF.
    for (std::size_t i = 0; i < kWireSize; ++i) id.bytes[i] = std::byte{digitPairs[kDigitPairOfByte[i]]};
    return id;
}

Result<ClassId> ClassId::read(ByteReader& reader) {
    FG_TRY(Bytes view, reader.bytes(kWireSize));
    ClassId id;
    std::copy(view.begin(), view.end(), id.bytes.begin());
    return id;
}

void ClassId::write(ByteWriter& writer) const { writer.bytes(bytes); }

std::string ClassId::toString() const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::array<std::uint8_t, kWireSize> digitPairs{};
    // The table is a permutation of 0 to 15, so this undoes the reordering that parse does.
    for (std::size_t i = 0; i < kWireSize; ++i) digitPairs[kDigitPairOfByte[i]] = static_cast<std::uint8_t>(bytes[i]);
    std::string text(kLayout);
    std::size_t digit = 0;
    for (char& c : text) {
        if (c != 'X') continue;
        std::uint8_t pair = digitPairs[digit / 2];
        c = kHex[digit % 2 == 0 ? pair >> 4 : pair & 0xF];
        ++digit;
    }
    return text;
}

bool ClassId::isNull() const {
    return std::all_of(bytes.begin(), bytes.end(), [](std::byte b) { return b == std::byte{0}; });
}

}  // namespace fg::formats::cfb
