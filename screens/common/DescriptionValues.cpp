/*
 * Reads and writes each value form of a screen description. Each read checks its value and reports
 * an error at the offset where the value starts. Each write rejects a value the stored form cannot
 * hold, and rejects it before writing that value's bytes. The reader reaches these forms, and the
 * writer reaches them too, through the property tables. Pictures and object data are returned as
 * views into the stored bytes, not copies.
 */
#include "screens/common/DescriptionValues.h"

#include "formats/core/Cp1251.h"
#include "formats/ole/InsertableObjectState.h"
#include "formats/ole/ObjectDataHeader.h"

#include <algorithm>
#include <limits>

namespace fg::screens::description {

using formats::Bytes;
using formats::Error;
using formats::Message;
using formats::success;

namespace {

// Bit values of the font flags byte.
constexpr std::uint8_t kItalic = 1, kUnderline = 2, kStrikeOut = 4;
constexpr std::uint8_t kAllFontFlags = kItalic | kUnderline | kStrikeOut;
constexpr std::uint8_t kNoPicture = 0, kHasPicture = 1;
constexpr std::size_t kMaxNameLength = 40;

// Bounds are held as int, so each part is checked before it is narrowed to i16.
bool fitsInt16(int value) {
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

// A length of 0 gives an empty text.
Result<std::u16string> TextValue::read(ByteReader& in) {
    FG_TRY(std::uint16_t length, in.u16());
    FG_TRY(Bytes stored, in.bytes(length));
    return formats::decodeCp1251(stored);
}

// Encoding fails for a character outside Windows-1251. The 65,535 limit is checked on the encoded
// bytes, not on the UTF-16 length.
Done TextValue::write(ByteWriter& out, const std::u16string& value) {
    FG_TRY(std::string stored, formats::encodeCp1251(value));
    if (stored.size() > std::numeric_limits<std::uint16_t>::max())
        return Message("text longer than 65,535 bytes");
    out.u16(static_cast<std::uint16_t>(stored.size())).text(stored);
    return success();
}

// Goes through UTF-16, so the stored form is the same as TextValue's.
Result<std::string> Utf8TextValue::read(ByteReader& in) {
    FG_TRY(std::u16string text, TextValue::read(in));
    return formats::utf16ToUtf8(text);
}

Done Utf8TextValue::write(ByteWriter& out, const std::string& value) {
    FG_TRY(std::u16string text, formats::utf8ToUtf16(value));
    return TextValue::write(out, text);
}

// Reading 0x8000 gives -32,768, which is rejected here.
Result<std::int16_t> MemberIndexValue::read(ByteReader& in) {
    const std::size_t at = in.absoluteOffset();
    FG_TRY(std::int16_t index, in.i16());
    if (index < 0) return Error{"negative member index", at};
    return index;
}

Done MemberIndexValue::write(ByteWriter& out, const std::int16_t& value) {
    if (value < 0) return Message("negative member index");
    out.i16(value);
    return success();
}

// Reads exactly one byte, with no length in front.
Result<char16_t> CharacterValue::read(ByteReader& in) {
    FG_TRY(Bytes stored, in.bytes(1));
    return formats::decodeCp1251(stored)[0];
}

// The encoded byte is written bare, matching the one-byte read.
Done CharacterValue::write(ByteWriter& out, const char16_t& value) {
    FG_TRY(std::string stored, formats::encodeCp1251(std::u16string_view(&value, 1)));
    out.text(stored);
    return success();
}

// Any byte above 1, such as 2, is an error rather than true.
Result<bool> SwitchValue::read(ByteReader& in) {
    const std::size_t at = in.absoluteOffset();
    FG_TRY(std::uint8_t value, in.u8());
    if (value > 1) return Error{"a switch is 0 or 1", at};
    return value == 1;
}

Done SwitchValue::write(ByteWriter& out, const bool& value) {
    out.u8(value ? 1 : 0);
    return success();
}

// The u32 is taken as it is, with no check of its form.
Result<Colour> ColourValue::read(ByteReader& in) {
    FG_TRY(std::uint32_t stored, in.u32());
    return Colour(stored);
}

Done ColourValue::write(ByteWriter& out, const Colour& value) {
    out.u32(value.stored());
    return success();
}

// Fields are read in stored order. A zero size is rejected only after the rest is read, with the
// error still reported at the size's offset.
Result<Font> FontValue::read(ByteReader& in) {
    Font font;
    FG_TRY(font.face, TextValue::read(in));
    const std::size_t sizeAt = in.absoluteOffset();
    FG_TRY(font.sizeTenThousandths, in.u32());
    FG_TRY(font.weight, in.u16());
    const std::size_t flagsAt = in.absoluteOffset();
    FG_TRY(std::uint8_t flags, in.u8());
    // For example, flags 5 give italic and strike-out, and flags 8 is rejected.
    if ((flags & ~kAllFontFlags) != 0) return Error{"unknown font flags", flagsAt};
    font.italic = flags & kItalic;
    font.underline = flags & kUnderline;
    font.strikeOut = flags & kStrikeOut;
    FG_TRY(font.charset, in.u8());
    if (font.sizeTenThousandths == 0) return Error{"font size zero", sizeAt};
    return font;
}

// Rejecting a zero size first keeps any of this font's bytes from being written.
Done FontValue::write(ByteWriter& out, const Font& value) {
    if (value.sizeTenThousandths == 0) return Message("font size zero");
    FG_CHECK(TextValue::write(out, value.face));
    out.u32(value.sizeTenThousandths).u16(value.weight);
    out.u8(static_cast<std::uint8_t>((value.italic ? kItalic : 0) | (value.underline ? kUnderline : 0) |
                                     (value.strikeOut ? kStrikeOut : 0)));
    out.u8(value.charset);
    return success();
}

Result<TwipsRect> BoundsValue::read(ByteReader& in) {
    const std::size_t at = in.absoluteOffset();
    FG_TRY(std::int16_t left, in.i16());
    FG_TRY(std::int16_t top, in.i16());
    FG_TRY(std::int16_t width, in.i16());
    FG_TRY(std::int16_t height, in.i16());
    // Left and top may be negative; only width and height may not.
    if (width < 0 || height < 0) return Error{"negative control size", at};
    return TwipsRect{left, top, width, height};
}

Done BoundsValue::write(ByteWriter& out, const TwipsRect& value) {
    // All four parts are checked before any is written; for example, a width of 40,000 fails.
    for (int part : {value.left, value.top, value.width, value.height})
        if (!fitsInt16(part)) return Message("control bounds outside the 16-bit range");
    if (value.width < 0 || value.height < 0) return Message("negative control size");
    for (int part : {value.left, value.top, value.width, value.height}) out.i16(static_cast<std::int16_t>(part));
    return success();
}

Result<std::string> ControlNameValue::read(ByteReader& in) {
    const std::size_t at = in.absoluteOffset();
    FG_TRY(std::uint16_t length, in.u16());
    // Lengths 0 and 41 and above are rejected before the name bytes are read. Only ASCII letters,
    // digits and underscores pass, and a leading digit is allowed.
    if (length == 0 || length > kMaxNameLength) return Error{"control name length out of range", at};
    FG_TRY(Bytes stored, in.bytes(length));
    std::string name(reinterpret_cast<const char*>(stored.data()), stored.size());
    if (!std::ranges::all_of(name, isNameCharacter)) return Error{"control name is not an identifier", at};
    return name;
}

Done ControlNameValue::write(ByteWriter& out, const std::string& value) {
    if (value.empty() || value.size() > kMaxNameLength) return Message("control name length out of range");
    if (!std::ranges::all_of(value, isNameCharacter))
        return Message("control name " + value + " is not an identifier");
    out.u16(static_cast<std::uint16_t>(value.size())).text(value);
    return success();
}

// Two pictures are the same when their states match and their bytes are equal, wherever the bytes
// are held.
bool PictureValue::same(const PictureField& a, const PictureField& b) {
    return a.state == b.state && std::ranges::equal(a.file, b.file);
}

// A read gives only None or Picture, never NotSet.
Result<PictureField> PictureValue::read(ByteReader& in) {
    const std::size_t at = in.absoluteOffset();
    FG_TRY(std::uint8_t present, in.u8());
    if (present == kNoPicture) return PictureField::none();
    if (present != kHasPicture) return Error{"unknown picture state", at};
    FG_TRY(std::uint32_t length, in.u32());
    FG_TRY(Bytes file, in.bytes(length));
    return PictureField::picture(file);
}

Done PictureValue::write(ByteWriter& out, const PictureField& value) {
    switch (value.state) {
    // This is reached only for a value that differs from the default, since writeProperty skips
    // defaults.
    case PictureField::State::NotSet: return Message("a picture that is not set cannot be stored");
    case PictureField::State::None: out.u8(kNoPicture); return success();
    case PictureField::State::Picture: break;
    }
    if (value.file.size() > std::numeric_limits<std::uint32_t>::max())
        return Message("picture file larger than 4 GB");
    out.u8(kHasPicture).u32(static_cast<std::uint32_t>(value.file.size())).bytes(value.file);
    return success();
}

// Compares the bytes, not where they are held.
bool ObjectDataValue::same(const Value& a, const Value& b) { return std::ranges::equal(a, b); }

// A stored object stands inline; its own header gives its length, and the
// description goes on right after it.
Result<ObjectDataValue::Value> ObjectDataValue::read(ByteReader& in, const ControlRecord& holder) {
    // The measuring function is chosen by the holder's kind; the measured length then becomes a
    // view of exactly that many bytes.
    FG_TRY(std::size_t length, holder.kind == ControlKind::OleContainer ? formats::ole::measureContainerObjectData(in)
                                                                         : formats::ole::measureInsertableObjectState(in));
    return in.bytes(length);
}

Done ObjectDataValue::write(ByteWriter& out, const Value& value) {
    // Written without a length in front, because the object's own header gives its length.
    out.bytes(value);
    return success();
}

}  // namespace fg::screens::description
