#pragma once
// The stored form of a screen description: the magic "FGSD", a version, the
// screen's properties, the control count, then each control as its kind, its
// name and its properties. A property is a one-byte tag and a value whose
// form the tag fixes (see DescriptionValues.h); a list of properties ends
// with kEnd. Only values that differ from the defaults are stored.
//
// The two tables below are the one place where a property is defined: its
// name, tag, value form, member of the record, key in the description
// sources and, for a control, the kinds that store it. The enums, the
// reader, the writer and the description compiler are all made from them.

#include <cstdint>

namespace fg::screens::description {

inline constexpr char kMagic[4] = {'F', 'G', 'S', 'D'};
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::uint8_t kEnd = 0;

// X(Name, tag, Form, member of ScreenRecord, "source key")
#define FG_SCREEN_PROPERTIES(X)                                                         \
    X(Caption, 1, TextValue, caption, "caption")                                        \
    X(Icon, 2, PictureValue, icon, "icon")                                              \
    X(ClientWidth, 3, Int32Value, clientWidth, "clientWidth")                           \
    X(ClientHeight, 4, Int32Value, clientHeight, "clientHeight")                        \
    X(ClientLeft, 5, OptionalInt32Value, clientLeft, "clientLeft")                      \
    X(ClientTop, 6, OptionalInt32Value, clientTop, "clientTop")                         \
    X(BackColour, 7, ColourValue, backColour, "backColour")                             \
    X(ForeColour, 8, ColourValue, foreColour, "foreColour")                             \
    X(BackgroundPicture, 9, PictureValue, backgroundPicture, "backgroundPicture")       \
    X(Font, 10, FontValue, font, "font")                                                \
    X(BorderStyle, 11, BorderStyleValue, borderStyle, "borderStyle")                    \
    X(ControlBox, 12, SwitchValue, controlBox, "controlBox")                            \
    X(MaxButton, 13, SwitchValue, maxButton, "maxButton")                               \
    X(MinButton, 14, SwitchValue, minButton, "minButton")                               \
    X(StartUpPosition, 15, StartUpPositionValue, startUpPosition, "startUpPosition")

// X(Name, tag, Form, member of ControlRecord, "source key", the kinds that store it)
#define FG_CONTROL_PROPERTIES(X)                                                                    \
    X(MemberIndex, 1, OptionalMemberIndexValue, memberIndex, "index", kEveryKind)                   \
    X(Bounds, 2, BoundsValue, bounds, "bounds", kEveryKind)                                         \
    X(TabIndex, 3, OptionalInt16Value, tabIndex, "tabIndex", kEveryKind)                            \
    X(Caption, 4, TextValue, caption, "caption", kEveryKind)                                        \
    X(Font, 5, OptionalFontValue, font, "font", kEveryKind)                                         \
    X(BackColour, 6, ColourValue, backColour, "backColour", kEveryKind)                             \
    X(ForeColour, 7, ColourValue, foreColour, "foreColour", kEveryKind)                             \
    X(Alignment, 8, AlignmentValue, alignment, "alignment", kEveryKind)                             \
    X(ButtonStyle, 9, ButtonStyleValue, buttonStyle, "style", kEveryKind)                           \
    X(MaskColour, 10, ColourValue, maskColour, "maskColour", kEveryKind)                            \
    X(PasswordChar, 11, OptionalCharacterValue, passwordChar, "passwordChar", kEveryKind)           \
    X(InputMethod, 12, OptionalByteValue, inputMethod, "inputMethod", kEveryKind)                   \
    X(Picture, 13, PictureValue, picture, "picture", kEveryKind)                                    \
    X(Border, 14, SwitchValue, border, "border", kEveryKind)                                        \
    X(OleClass, 15, Utf8TextValue, oleClass, "oleClass", kEveryKind)                                \
    X(DisplayType, 16, DisplayTypeValue, displayType, "displayType", kEveryKind)                    \
    X(ObjectData, 17, ObjectDataValue, objectData, "objectData", kObjectHolders)

#define FG_PROPERTY_ENUMERATOR(name, tag, ...) name = tag,
enum class ScreenProperty : std::uint8_t { FG_SCREEN_PROPERTIES(FG_PROPERTY_ENUMERATOR) };
enum class ControlProperty : std::uint8_t { FG_CONTROL_PROPERTIES(FG_PROPERTY_ENUMERATOR) };
#undef FG_PROPERTY_ENUMERATOR

}  // namespace fg::screens::description
