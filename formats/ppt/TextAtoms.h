#pragma once
// The atoms of a shape's text and of the master text styles: the text type,
// the characters, and paragraph and character formatting as exceptions to
// the master's style. Only the fields this writer sets are modelled; each
// present field sets its bit in the masks, and the readers take only these.

#include "formats/ppt/AtomRecord.h"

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

    std::size_t wireSize() const { return 4 + (textAlignment ? 2 : 0); }
    void write(ByteWriter& out) const;
    static Result<TextPFException> read(ByteReader& in);
    friend bool operator==(const TextPFException&, const TextPFException&) = default;
};

// A colour either given directly or as an entry of the colour scheme.
struct ColorIndexStruct {
    static constexpr std::uint8_t kRgb = 0xFE;

    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t index = kRgb;
    friend bool operator==(const ColorIndexStruct&, const ColorIndexStruct&) = default;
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

    std::size_t wireSize() const;
    void write(ByteWriter& out) const;
    static Result<TextCFException> read(ByteReader& in);
    friend bool operator==(const TextCFException&, const TextCFException&) = default;
};

struct TextMasterStyleLevel {
    TextPFException pf;
    TextCFException cf;
    friend bool operator==(const TextMasterStyleLevel&, const TextMasterStyleLevel&) = default;
};

struct TxMasterStyleAtom {
    static constexpr RecordType kType = RecordType::TxMasterStyleAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kMaxLevels = 5;

    TextType textType = TextType::Other;  // instance
    // One per indent level, one to five.
    std::vector<TextMasterStyleLevel> levels;

    std::uint16_t instance() const { return static_cast<std::uint16_t>(textType); }
    void setInstance(std::uint16_t value) { textType = static_cast<TextType>(value); }
    // Text types from CenterBody on name the level of each entry; a reader
    // needs the instance first.
    bool withLevel() const { return instance() >= static_cast<std::uint16_t>(TextType::CenterBody); }
    std::size_t wireSize() const;
    void write(ByteWriter& out) const;
    static Result<TxMasterStyleAtom> readWithInstance(ByteReader& in, std::uint16_t instance);
    friend bool operator==(const TxMasterStyleAtom&, const TxMasterStyleAtom&) = default;
};

struct TextHeaderAtom {
    static constexpr RecordType kType = RecordType::TextHeaderAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 4;

    TextType textType = TextType::Other;

    void write(ByteWriter& out) const { out.u32(static_cast<std::uint32_t>(textType)); }
    static Result<TextHeaderAtom> read(ByteReader& in);
    friend bool operator==(const TextHeaderAtom&, const TextHeaderAtom&) = default;
};

// The text in UTF-16: 0x0D ends a paragraph, 0x0B breaks a line.
struct TextCharsAtom {
    static constexpr RecordType kType = RecordType::TextCharsAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr char16_t kParagraphEnd = 0x0D;
    static constexpr char16_t kLineBreak = 0x0B;

    std::u16string text;

    std::size_t wireSize() const { return text.size() * sizeof(char16_t); }
    void write(ByteWriter& out) const;
    static Result<TextCharsAtom> read(ByteReader& in);
    friend bool operator==(const TextCharsAtom&, const TextCharsAtom&) = default;
};

struct TextPFRun {
    std::uint32_t count = 0;
    std::uint16_t indentLevel = 0;
    TextPFException pf;
    friend bool operator==(const TextPFRun&, const TextPFRun&) = default;
};

struct TextCFRun {
    std::uint32_t count = 0;
    TextCFException cf;
    friend bool operator==(const TextCFRun&, const TextCFRun&) = default;
};

// Each list of runs covers the text and one character more: the runs'
// counts each sum to textLength + 1 (the writer's caller makes them so).
struct StyleTextPropAtom {
    static constexpr RecordType kType = RecordType::StyleTextPropAtom;
    static constexpr std::uint8_t kVersion = 0;

    std::vector<TextPFRun> rgTextPFRun;
    std::vector<TextCFRun> rgTextCFRun;

    std::size_t wireSize() const;
    void write(ByteWriter& out) const;
    // The paragraph runs end where they cover textLength + 1 characters.
    static Result<StyleTextPropAtom> read(ByteReader& in, std::size_t textLength);
    friend bool operator==(const StyleTextPropAtom&, const StyleTextPropAtom&) = default;
};

}  // namespace fg::formats::ppt
