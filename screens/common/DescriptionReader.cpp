#include "screens/common/DescriptionReader.h"

#include "formats/core/ByteReader.h"
#include "formats/core/Cp1251.h"
#include "screens/common/DescriptionFormat.h"
#include "formats/ole/InsertableObjectState.h"
#include "formats/ole/ObjectDataHeader.h"

#include <set>

namespace fg::screens {

using formats::ByteReader;
using formats::Bytes;
using formats::Error;
using formats::Result;
using formats::Status;
using description::ControlProperty;
using description::ScreenProperty;

namespace {

Result<std::u16string> readText(ByteReader& in) {
    FG_TRY(std::uint16_t length, in.u16());
    FG_TRY(Bytes stored, in.bytes(length));
    return formats::decodeCp1251(stored);
}

Result<Font> readFont(ByteReader& in) {
    Font font;
    FG_TRY(font.face, readText(in));
    FG_TRY(font.sizeTenThousandths, in.u32());
    FG_TRY(font.weight, in.u16());
    FG_TRY(std::uint8_t flags, in.u8());
    if (flags > 7) return in.fail("unknown font flags");
    font.italic = flags & 1;
    font.underline = flags & 2;
    font.strikeOut = flags & 4;
    FG_TRY(font.charset, in.u8());
    if (font.sizeTenThousandths == 0) return in.fail("font size zero");
    return font;
}

Result<PictureField> readPicture(ByteReader& in) {
    FG_TRY(std::uint8_t present, in.u8());
    if (present == 0) return PictureField::none();
    if (present != 1) return in.fail("unknown picture state");
    FG_TRY(std::uint32_t length, in.u32());
    FG_TRY(Bytes file, in.bytes(length));
    return PictureField::picture(file);
}

// A stored object stands inline; its own header gives its length, and the
// description goes on right after it.
Result<Bytes> takeObjectData(ByteReader& in, ControlKind kind) {
    FG_TRY(std::size_t length, kind == ControlKind::OleContainer ? formats::ole::measureContainerObjectData(in)
                                                                  : formats::ole::measureInsertableObjectState(in));
    return in.bytes(length);
}

Result<bool> readSwitch(ByteReader& in) {
    FG_TRY(std::uint8_t value, in.u8());
    if (value > 1) return in.fail("a switch is 0 or 1");
    return value == 1;
}

template <typename Enum>
Result<Enum> readEnum(ByteReader& in, std::uint8_t highest, const char* what) {
    FG_TRY(std::uint8_t value, in.u8());
    if (value > highest) return in.fail(std::string("unknown ") + what);
    return static_cast<Enum>(value);
}

Result<std::string> readName(ByteReader& in) {
    FG_TRY(std::uint16_t length, in.u16());
    if (length == 0 || length > 40) return in.fail("control name length out of range");
    FG_TRY(Bytes stored, in.bytes(length));
    std::string name;
    for (std::byte b : stored) {
        auto c = static_cast<char>(b);
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return in.fail("control name is not an identifier");
        name.push_back(c);
    }
    return name;
}

Status readScreenProperties(ByteReader& in, ScreenRecord& screen) {
    bool haveWidth = false, haveHeight = false;
    for (;;) {
        FG_TRY(std::uint8_t id, in.u8());
        if (id == description::kEnd) break;
        switch (static_cast<ScreenProperty>(id)) {
        case ScreenProperty::Caption: { FG_TRY(screen.caption, readText(in)); break; }
        case ScreenProperty::Icon: { FG_TRY(screen.icon, readPicture(in)); break; }
        case ScreenProperty::ClientWidth: { FG_TRY(screen.clientWidth, in.i32()); haveWidth = true; break; }
        case ScreenProperty::ClientHeight: { FG_TRY(screen.clientHeight, in.i32()); haveHeight = true; break; }
        case ScreenProperty::ClientLeft: { FG_TRY(screen.clientLeft, in.i32()); break; }
        case ScreenProperty::ClientTop: { FG_TRY(screen.clientTop, in.i32()); break; }
        case ScreenProperty::BackColour: { FG_TRY(std::uint32_t c, in.u32()); screen.backColour = Colour(c); break; }
        case ScreenProperty::ForeColour: { FG_TRY(std::uint32_t c, in.u32()); screen.foreColour = Colour(c); break; }
        case ScreenProperty::BackgroundPicture: { FG_TRY(screen.backgroundPicture, readPicture(in)); break; }
        case ScreenProperty::Font: { FG_TRY(screen.font, readFont(in)); break; }
        case ScreenProperty::BorderStyle: { FG_TRY(screen.borderStyle, readEnum<BorderStyle>(in, 5, "border style")); break; }
        case ScreenProperty::ControlBox: { FG_TRY(screen.controlBox, readSwitch(in)); break; }
        case ScreenProperty::MaxButton: { FG_TRY(screen.maxButton, readSwitch(in)); break; }
        case ScreenProperty::MinButton: { FG_TRY(screen.minButton, readSwitch(in)); break; }
        case ScreenProperty::StartUpPosition: {
            FG_TRY(screen.startUpPosition, readEnum<StartUpPosition>(in, 3, "start-up position"));
            break;
        }
        default: return Error{"unknown screen property " + std::to_string(id), in.absoluteOffset() - 1};
        }
    }
    constexpr int kLargest = 32767 * 15;  // a window larger than the 16-bit pixel range cannot be made
    if (!haveWidth || !haveHeight) return in.fail("screen without a client size");
    if (screen.clientWidth <= 0 || screen.clientHeight <= 0 || screen.clientWidth > kLargest ||
        screen.clientHeight > kLargest)
        return in.fail("client size out of range");
    return formats::success();
}

Result<ControlRecord> readControl(ByteReader& in) {
    FG_TRY(std::uint8_t kindByte, in.u8());
    if (kindByte < 1 || kindByte > 8) return in.fail("unknown control kind");
    ControlRecord control = defaultControl(static_cast<ControlKind>(kindByte));
    FG_TRY(control.name, readName(in));
    for (;;) {
        FG_TRY(std::uint8_t id, in.u8());
        if (id == description::kEnd) break;
        switch (static_cast<ControlProperty>(id)) {
        case ControlProperty::MemberIndex: {
            FG_TRY(std::int16_t index, in.i16());
            if (index < 0) return in.fail("negative member index");
            control.memberIndex = index;
            break;
        }
        case ControlProperty::Bounds: {
            FG_TRY(std::int16_t left, in.i16());
            FG_TRY(std::int16_t top, in.i16());
            FG_TRY(std::int16_t width, in.i16());
            FG_TRY(std::int16_t height, in.i16());
            if (width < 0 || height < 0) return in.fail("negative control size");
            control.bounds = {left, top, width, height};
            break;
        }
        case ControlProperty::TabIndex: { FG_TRY(control.tabIndex, in.i16()); break; }
        case ControlProperty::Caption: { FG_TRY(control.caption, readText(in)); break; }
        case ControlProperty::Font: { FG_TRY(control.font, readFont(in)); break; }
        case ControlProperty::BackColour: { FG_TRY(std::uint32_t c, in.u32()); control.backColour = Colour(c); break; }
        case ControlProperty::ForeColour: { FG_TRY(std::uint32_t c, in.u32()); control.foreColour = Colour(c); break; }
        case ControlProperty::Alignment: { FG_TRY(control.alignment, readEnum<Alignment>(in, 2, "alignment")); break; }
        case ControlProperty::ButtonStyle: {
            FG_TRY(control.buttonStyle, readEnum<ButtonStyle>(in, 1, "button style"));
            break;
        }
        case ControlProperty::MaskColour: { FG_TRY(std::uint32_t c, in.u32()); control.maskColour = Colour(c); break; }
        case ControlProperty::PasswordChar: {
            FG_TRY(Bytes stored, in.bytes(1));
            control.passwordChar = formats::decodeCp1251(stored)[0];
            break;
        }
        case ControlProperty::InputMethod: { FG_TRY(control.inputMethod, in.u8()); break; }
        case ControlProperty::Picture: { FG_TRY(control.picture, readPicture(in)); break; }
        case ControlProperty::Border: { FG_TRY(control.border, readSwitch(in)); break; }
        case ControlProperty::OleClass: {
            FG_TRY(std::u16string name, readText(in));
            control.oleClass = formats::utf16ToUtf8(name);
            break;
        }
        case ControlProperty::DisplayType: {
            FG_TRY(control.displayType, readEnum<DisplayType>(in, 1, "display type"));
            break;
        }
        case ControlProperty::ObjectData: {
            if (control.kind != ControlKind::OleContainer && control.kind != ControlKind::InsertableObject)
                return in.fail("object data on a control that holds no object");
            FG_TRY(control.objectData, takeObjectData(in, control.kind));
            break;
        }
        default: return Error{"unknown control property " + std::to_string(id), in.absoluteOffset() - 1};
        }
    }
    return control;
}

}  // namespace

Result<ScreenRecord> readDescription(std::span<const std::byte> stored) {
    ByteReader in(stored);
    FG_CHECK(in.expect(std::as_bytes(std::span(description::kMagic)), "a screen description"));
    FG_TRY(std::uint16_t version, in.u16());
    if (version != description::kVersion) return in.fail("unknown description version");

    ScreenRecord screen;
    FG_CHECK(readScreenProperties(in, screen));
    FG_TRY(std::uint16_t count, in.u16());
    // Each control takes at least four bytes (kind, name length, end).
    if (count > in.remaining() / 4) return in.fail("more controls than the description can hold");
    screen.controls.reserve(count);

    std::set<std::pair<std::string, int>> seen;
    for (std::uint16_t i = 0; i < count; ++i) {
        FG_TRY(ControlRecord control, readControl(in));
        if (!seen.insert({control.name, control.memberIndex.value_or(-1)}).second)
            return in.fail("control " + control.displayName() + " stored twice");
        screen.controls.push_back(std::move(control));
    }
    for (const ControlRecord& control : screen.controls) {
        bool array = control.memberIndex.has_value();
        for (const ControlRecord& other : screen.controls)
            if (other.name == control.name && other.memberIndex.has_value() != array)
                return in.fail("control " + control.name + " is both an array and a single control");
    }
    if (!in.atEnd()) return in.fail("bytes after the last control");
    return screen;
}

const ControlRecord* ScreenRecord::find(std::string_view controlName, std::optional<std::int16_t> member) const {
    for (const ControlRecord& control : controls)
        if (control.name == controlName && control.memberIndex == member) return &control;
    return nullptr;
}

}  // namespace fg::screens
