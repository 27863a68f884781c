#pragma once
// The stored form of a screen description: the magic "FGSD", a version, the
// screen's properties, the control count, then each control as its kind, its
// name and its properties. A property is a one-byte identifier and a value
// whose form the identifier fixes; a list of properties ends with kEnd.
//
//   text     u16 byte count, then Windows-1251 bytes
//   font     text face, u32 size in 1/10,000 points, u16 weight,
//            u8 flags (1 italic, 2 underline, 4 strike-out), u8 character set
//   picture  u8 0 (none) or 1, then u32 byte count and the picture file
//   object   the stored object itself: its own header gives its length

#include <cstdint>

namespace fg::screens::description {

inline constexpr char kMagic[4] = {'F', 'G', 'S', 'D'};
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::uint8_t kEnd = 0;

enum class ScreenProperty : std::uint8_t {
    Caption = 1,          // text
    Icon = 2,             // picture
    ClientWidth = 3,      // i32 twips
    ClientHeight = 4,     // i32 twips
    ClientLeft = 5,       // i32 twips
    ClientTop = 6,        // i32 twips
    BackColour = 7,       // u32
    ForeColour = 8,       // u32
    BackgroundPicture = 9,  // picture
    Font = 10,            // font
    BorderStyle = 11,     // u8
    ControlBox = 12,      // u8 0 or 1
    MaxButton = 13,       // u8 0 or 1
    MinButton = 14,       // u8 0 or 1
    StartUpPosition = 15, // u8
};

enum class ControlProperty : std::uint8_t {
    MemberIndex = 1,   // i16, 0 to 32,767
    Bounds = 2,        // i16 left, top, width, height in twips
    TabIndex = 3,      // i16
    Caption = 4,       // text
    Font = 5,          // font
    BackColour = 6,    // u32
    ForeColour = 7,    // u32
    Alignment = 8,     // u8
    ButtonStyle = 9,   // u8
    MaskColour = 10,   // u32
    PasswordChar = 11, // u8, a Windows-1251 character
    InputMethod = 12,  // u8
    Picture = 13,      // picture
    Border = 14,       // u8 0 or 1
    OleClass = 15,     // text
    DisplayType = 16,  // u8
    ObjectData = 17,   // object
};

}  // namespace fg::screens::description
