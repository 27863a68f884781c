#pragma once
// The atoms of a shape's text and of the master text styles: the text type,
// the characters, and paragraph and character formatting as exceptions to
// the master's style. Only the fields this writer sets are modelled; each
// present field sets its bit in the masks.

#include "formats/ppt/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fg::formats::ppt {

enum class TextType : std::uint16_t { Title = 0, Body = 1, Notes = 2, Other = 4, CenterBody = 5, CenterTitle = 6, HalfBody = 7, QuarterBody = 8 };

// Paragraph formatting.
struct TextPFException {
    static constexpr std::uint32_t kAlignMask = 0x0800;
    static constexpr std::uint16_t kAlignLeft = 0;
    static constexpr std::uint16_t kAlignCenter = 1;
    static constexpr std::uint16_t kAlignRight = 2;

    std::optional<std::uint16_t> textAlignment;

    void write(ByteWriter& out) const;
};

// A colour either given directly or as an entry of the colour scheme.
struct ColorIndexStruct {
    static constexpr std::uint8_t kRgb = 0xFE;

    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t index = kRgb;
};

// Character formatting.
struct TextCFException {
    static constexpr std::uint16_t kBold = 0x0001;
    static constexpr std::uint16_t kItalic = 0x0002;
    static constexpr std::uint16_t kUnderline = 0x0004;
    static constexpr std::uint16_t kShadow = 0x0010;
    static constexpr std::uint32_t kStyleMask = kBold | kItalic | kUnderline | kShadow;
    static constexpr std::uint32_t kTypefaceMask = 0x10000;
    static constexpr std::uint32_t kSizeMask = 0x20000;
    static constexpr std::uint32_t kColorMask = 0x40000;

    std::optional<std::uint16_t> fontStyle;  // bold, italic, underline, shadow
    std::optional<std::uint16_t> fontRef;    // index in the font collection
    std::optional<std::uint16_t> fontSize;   // points
    std::optional<ColorIndexStruct> color;

    void write(ByteWriter& out) const;
};

struct TextMasterStyleLevel {
    TextPFException pf;
    TextCFException cf;
};

// instance: the text type the styles apply to; levels: one per indent level,
// at most five.
Record txMasterStyleAtom(TextType type, const std::vector<TextMasterStyleLevel>& levels);

Record textHeaderAtom(TextType type);
Record textCharsAtom(std::u16string_view text);

struct TextPFRun {
    std::uint32_t count = 0;
    std::uint16_t indentLevel = 0;
    TextPFException pf;
};

struct TextCFRun {
    std::uint32_t count = 0;
    TextCFException cf;
};

// Each list of runs covers the text and one character more: the runs'
// counts must each sum to textLength + 1.
Record styleTextPropAtom(std::size_t textLength, const std::vector<TextPFRun>& paragraphRuns,
                         const std::vector<TextCFRun>& characterRuns);

}  // namespace fg::formats::ppt
