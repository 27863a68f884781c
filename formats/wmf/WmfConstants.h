#pragma once
// Record functions and parameter values of Windows metafiles, named as the
// metafile format names them.

#include <cstddef>
#include <cstdint>

namespace fg::formats::wmf {

// RecordType: the function word of every record.
enum RecordType : std::uint16_t {
    META_EOF = 0x0000,
    META_SETBKCOLOR = 0x0201,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETTEXTALIGN = 0x012E,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_MOVETO = 0x0214,
    META_SELECTOBJECT = 0x012D,
    META_DELETEOBJECT = 0x01F0,
    META_RECTANGLE = 0x041B,
    META_POLYGON = 0x0324,
    META_TEXTOUT = 0x0521,
    META_ESCAPE = 0x0626,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_EXTTEXTOUT = 0x0A32,
    META_DIBSTRETCHBLT = 0x0B41,
    META_STRETCHDIB = 0x0F43,
};

// MetafileType and the fixed header.
inline constexpr std::uint16_t MEMORYMETAFILE = 1;
inline constexpr std::uint16_t METAVERSION300 = 0x0300;
inline constexpr std::uint16_t kHeaderWords = 9;
// RecordSize (4 bytes) and RecordFunction (2 bytes) open every record.
inline constexpr std::uint32_t kRecordHeaderWords = 3;

// MapMode
inline constexpr std::uint16_t MM_TEXT = 1;
inline constexpr std::uint16_t MM_ISOTROPIC = 7;
inline constexpr std::uint16_t MM_ANISOTROPIC = 8;

// MixMode
inline constexpr std::uint16_t TRANSPARENT = 1;
inline constexpr std::uint16_t OPAQUE = 2;

// TextAlignmentMode
inline constexpr std::uint16_t TA_NOUPDATECP = 0x0000;
inline constexpr std::uint16_t TA_LEFT = 0x0000;
inline constexpr std::uint16_t TA_TOP = 0x0000;
inline constexpr std::uint16_t TA_UPDATECP = 0x0001;
inline constexpr std::uint16_t TA_RIGHT = 0x0002;
inline constexpr std::uint16_t TA_CENTER = 0x0006;
inline constexpr std::uint16_t TA_BOTTOM = 0x0008;
inline constexpr std::uint16_t TA_BASELINE = 0x0018;
inline constexpr std::uint16_t kHorizontalAlignMask = 0x0006;
inline constexpr std::uint16_t kVerticalAlignMask = 0x0018;

// ExtTextOutOptions
inline constexpr std::uint16_t ETO_OPAQUE = 0x0002;
inline constexpr std::uint16_t ETO_CLIPPED = 0x0004;

// PenStyle
inline constexpr std::uint16_t PS_SOLID = 0;
inline constexpr std::uint16_t PS_NULL = 5;
inline constexpr std::uint16_t PS_INSIDEFRAME = 6;
inline constexpr std::uint16_t kPenStyleMask = 0x000F;

// BrushStyle
inline constexpr std::uint16_t BS_SOLID = 0;
inline constexpr std::uint16_t BS_NULL = 1;

// CharacterSet
inline constexpr std::uint8_t ANSI_CHARSET = 0;
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;
inline constexpr std::uint8_t RUSSIAN_CHARSET = 204;

// Ternary raster operations that our pictures use.
inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;
inline constexpr std::uint32_t SRCAND = 0x008800C6;
inline constexpr std::uint32_t SRCINVERT = 0x00660046;

// MetafileEscapes
inline constexpr std::uint16_t MFCOMMENT = 0x000F;

// ColorUsage of META_STRETCHDIB
inline constexpr std::uint16_t DIB_RGB_COLORS = 0;

// The Font object: 18 bytes of fields, then the face name.
inline constexpr std::size_t kFontFixedSize = 18;
inline constexpr std::size_t LF_FACESIZE = 32;

}  // namespace fg::formats::wmf
