#pragma once
// Text on a shape: paragraphs of character runs, each run with its own
// font, size, style and colour.

#include "formats/ppt/model/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fg::formats::ppt::model {

struct CharacterStyle {
    // Index into `Presentation::fonts`.
    std::uint16_t font = 0;
    // Points.
    std::uint16_t size = 18;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool shadow = false;
    // Empty: the scheme's text colour.
    std::optional<Rgb> color;
    friend bool operator==(const CharacterStyle&, const CharacterStyle&) = default;
};

struct TextRun {
    // '\v' breaks the line inside the paragraph; no paragraph breaks here.
    std::u16string text;
    CharacterStyle style;
};

enum class Alignment : std::uint8_t { Left = 0, Center = 1, Right = 2 };

struct Paragraph {
    std::vector<TextRun> runs;
    Alignment alignment = Alignment::Center;
};

struct Text {
    std::vector<Paragraph> paragraphs;
    bool empty() const { return paragraphs.empty(); }
    // Every character as the text record stores it: the runs joined, '\r'
    // between paragraphs, '\v' for the breaks inside one.
    std::u16string stored() const {
        std::u16string out;
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            if (i > 0) out.push_back(u'\r');
            for (const TextRun& run : paragraphs[i].runs) out += run.text;
        }
        return out;
    }
};

// One paragraph of one run: the common case.
inline Text plainText(std::u16string text, CharacterStyle style = {}, Alignment alignment = Alignment::Center) {
    return Text{{Paragraph{{TextRun{std::move(text), style}}, alignment}}};
}

}  // namespace fg::formats::ppt::model
