#pragma once
// The value forms of screen-description properties. Each form names the
// record's type of the value, reads it (bounds-checked, an error at its
// offset), writes it (an error for a value the form cannot hold), and tells
// whether two values are the same, so that a value equal to the default is
// not stored.
//
//   text      u16 byte count, then Windows-1251 bytes
//   font      text face, u32 size in 1/10,000 points, u16 weight,
//             u8 flags (1 italic, 2 underline, 4 strike-out), u8 character set
//   picture   u8 0 (none) or 1, then u32 byte count and the picture file
//   object    the stored object itself: its own header gives its length

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "screens/common/ScreenRecord.h"

#include <array>
#include <optional>
#include <string_view>

namespace fg::screens::description {

using formats::ByteReader;
using formats::ByteWriter;
using formats::Done;
using formats::Result;

// Sets of control kinds: the kinds that store a property.
using KindSet = std::uint16_t;
constexpr KindSet kindBit(ControlKind kind) { return static_cast<KindSet>(1u << static_cast<unsigned>(kind)); }
inline constexpr KindSet kEveryKind = 0xFFFF;
inline constexpr KindSet kObjectHolders = kindBit(ControlKind::OleContainer) | kindBit(ControlKind::InsertableObject);
constexpr bool stores(KindSet kinds, ControlKind kind) { return (kinds & kindBit(kind)) != 0; }

// Values compared with their own ==.
template <typename T>
struct PlainValue {
    using Value = T;
    static bool same(const T& a, const T& b) { return a == b; }
};

// A form whose read and write are defined in DescriptionValues.cpp.
#define FG_VALUE_FORM(Form, Type)                                 \
    struct Form : PlainValue<Type> {                              \
        static Result<Value> read(ByteReader& in);                \
        static Done write(ByteWriter& out, const Value& value);   \
    }

// Integers stored as they are.
template <typename T, Result<T> (ByteReader::*Read)(), ByteWriter& (ByteWriter::*Write)(T)>
struct IntegerValue : PlainValue<T> {
    static Result<T> read(ByteReader& in) { return (in.*Read)(); }
    static Done write(ByteWriter& out, const T& value) {
        (out.*Write)(value);
        return formats::success();
    }
};
using Int32Value = IntegerValue<std::int32_t, &ByteReader::i32, &ByteWriter::i32>;
using Int16Value = IntegerValue<std::int16_t, &ByteReader::i16, &ByteWriter::i16>;
using ByteValue = IntegerValue<std::uint8_t, &ByteReader::u8, &ByteWriter::u8>;

FG_VALUE_FORM(TextValue, std::u16string);
// A text kept in the record as UTF-8 (a class name), stored as text.
FG_VALUE_FORM(Utf8TextValue, std::string);
// The member index of a control array: an i16, 0 to 32,767.
FG_VALUE_FORM(MemberIndexValue, std::int16_t);
// One Windows-1251 character.
FG_VALUE_FORM(CharacterValue, char16_t);
// A u8, 0 or 1.
FG_VALUE_FORM(SwitchValue, bool);
// A u32: 0x00BBGGRR, or 0x800000NN for a system colour.
FG_VALUE_FORM(ColourValue, Colour);
FG_VALUE_FORM(FontValue, Font);
// Left, top, width and height, each an i16 of twips; no negative size.
FG_VALUE_FORM(BoundsValue, TwipsRect);
// A control's name: an identifier of 1 to 40 letters, digits and
// underscores, behind its u16 length.
FG_VALUE_FORM(ControlNameValue, std::string);

#undef FG_VALUE_FORM

struct PictureValue {
    using Value = PictureField;
    static bool same(const Value& a, const Value& b);
    static Result<Value> read(ByteReader& in);
    static Done write(ByteWriter& out, const Value& value);
};

// A stored object: a container's object data or an insertable object's
// state, by the kind of the control that holds it (one of kObjectHolders).
struct ObjectDataValue {
    using Value = std::span<const std::byte>;
    static bool same(const Value& a, const Value& b);
    static Result<Value> read(ByteReader& in, const ControlRecord& holder);
    static Done write(ByteWriter& out, const Value& value);
};

// What an enumeration is, and the names of its values in the description
// sources in the order of their stored values.
template <typename Enum>
struct EnumNames;
template <>
struct EnumNames<BorderStyle> {
    static constexpr std::string_view what = "border style";
    static constexpr std::array<std::string_view, 6> names = {"none", "fixedSingle", "sizable", "fixedDialog",
                                                              "fixedToolWindow", "sizableToolWindow"};
};
template <>
struct EnumNames<StartUpPosition> {
    static constexpr std::string_view what = "start-up position";
    static constexpr std::array<std::string_view, 4> names = {"manual", "centreOwner", "centreScreen",
                                                              "windowsDefault"};
};
template <>
struct EnumNames<Alignment> {
    static constexpr std::string_view what = "alignment";
    static constexpr std::array<std::string_view, 3> names = {"left", "right", "centre"};
};
template <>
struct EnumNames<ButtonStyle> {
    static constexpr std::string_view what = "button style";
    static constexpr std::array<std::string_view, 2> names = {"standard", "graphical"};
};
template <>
struct EnumNames<DisplayType> {
    static constexpr std::string_view what = "display type";
    static constexpr std::array<std::string_view, 2> names = {"content", "icon"};
};

// A u8 of at most the enumeration's highest value.
template <typename Enum>
struct EnumValue : PlainValue<Enum> {
    static constexpr std::uint8_t kHighest = EnumNames<Enum>::names.size() - 1;
    static Result<Enum> read(ByteReader& in) {
        const std::size_t at = in.absoluteOffset();
        FG_TRY(std::uint8_t value, in.u8());
        if (value > kHighest) return formats::Error{"unknown " + std::string(EnumNames<Enum>::what), at};
        return static_cast<Enum>(value);
    }
    static Done write(ByteWriter& out, const Enum& value) {
        if (static_cast<std::uint8_t>(value) > kHighest)
            return formats::Message("unknown " + std::string(EnumNames<Enum>::what));
        out.u8(static_cast<std::uint8_t>(value));
        return formats::success();
    }
};

// A value that may be absent; absent is never stored.
template <typename Form>
struct Optional {
    using Value = std::optional<typename Form::Value>;
    static bool same(const Value& a, const Value& b) {
        return a.has_value() == b.has_value() && (!a || Form::same(*a, *b));
    }
    static Result<Value> read(ByteReader& in) {
        FG_TRY(typename Form::Value value, Form::read(in));
        return Value(std::move(value));
    }
    static Done write(ByteWriter& out, const Value& value) {
        if (!value) return formats::Message("an absent value cannot be stored");
        return Form::write(out, *value);
    }
};

// The forms of the optional values and the enumerations, by the names that
// the property tables give them.
using OptionalInt32Value = Optional<Int32Value>;
using OptionalInt16Value = Optional<Int16Value>;
using OptionalMemberIndexValue = Optional<MemberIndexValue>;
using OptionalFontValue = Optional<FontValue>;
using OptionalCharacterValue = Optional<CharacterValue>;
using OptionalByteValue = Optional<ByteValue>;
using BorderStyleValue = EnumValue<BorderStyle>;
using StartUpPositionValue = EnumValue<StartUpPosition>;
using AlignmentValue = EnumValue<Alignment>;
using ButtonStyleValue = EnumValue<ButtonStyle>;
using DisplayTypeValue = EnumValue<DisplayType>;

}  // namespace fg::screens::description
