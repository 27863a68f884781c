#include "formats/ppt/TextAtoms.h"

#include "formats/core/ByteWriter.h"

#include <stdexcept>

namespace fg::formats::ppt {
namespace {

constexpr std::size_t kMaxStyleLevels = 5;

template <typename Run>
std::size_t runTotal(const std::vector<Run>& runs) {
    std::size_t total = 0;
    for (const Run& run : runs) total += run.count;
    return total;
}

}  // namespace

void TextPFException::write(ByteWriter& out) const {
    std::uint32_t masks = textAlignment ? kAlignMask : 0;
    out.u32(masks);
    if (textAlignment) out.u16(*textAlignment);
}

void TextCFException::write(ByteWriter& out) const {
    std::uint32_t masks = 0;
    if (fontStyle) masks |= kStyleMask;
    if (fontRef) masks |= kTypefaceMask;
    if (fontSize) masks |= kSizeMask;
    if (color) masks |= kColorMask;
    out.u32(masks);
    if (fontStyle) out.u16(*fontStyle);
    if (fontRef) out.u16(*fontRef);
    if (fontSize) out.u16(*fontSize);
    if (color) out.u8(color->red).u8(color->green).u8(color->blue).u8(color->index);
}

Record txMasterStyleAtom(TextType type, const std::vector<TextMasterStyleLevel>& levels) {
    if (levels.empty() || levels.size() > kMaxStyleLevels) throw std::logic_error("one to five style levels");
    // Text types from CenterBody on name the level of each entry.
    const bool withLevel = static_cast<std::uint16_t>(type) >= static_cast<std::uint16_t>(TextType::CenterBody);
    ByteWriter out;
    out.u16(static_cast<std::uint16_t>(levels.size()));  // cLevels
    for (std::size_t level = 0; level < levels.size(); ++level) {
        if (withLevel) out.u16(static_cast<std::uint16_t>(level));
        levels[level].pf.write(out);
        levels[level].cf.write(out);
    }
    return Record::atom(RecordType::TxMasterStyleAtom, std::move(out).finish(), static_cast<std::uint16_t>(type));
}

Record textHeaderAtom(TextType type) {
    ByteWriter out(sizeof(std::uint32_t));
    out.u32(static_cast<std::uint32_t>(type));
    return Record::atom(RecordType::TextHeaderAtom, std::move(out).finish());
}

Record textCharsAtom(std::u16string_view text) {
    ByteWriter out(text.size() * sizeof(char16_t));
    for (char16_t c : text) out.u16(c);
    return Record::atom(RecordType::TextCharsAtom, std::move(out).finish());
}

Record styleTextPropAtom(std::size_t textLength, const std::vector<TextPFRun>& paragraphRuns,
                         const std::vector<TextCFRun>& characterRuns) {
    if (runTotal(paragraphRuns) != textLength + 1 || runTotal(characterRuns) != textLength + 1)
        throw std::logic_error("style runs must cover the text and one character more");
    ByteWriter out;
    for (const TextPFRun& run : paragraphRuns) {
        out.u32(run.count).u16(run.indentLevel);
        run.pf.write(out);
    }
    for (const TextCFRun& run : characterRuns) {
        out.u32(run.count);
        run.cf.write(out);
    }
    return Record::atom(RecordType::StyleTextPropAtom, std::move(out).finish());
}

}  // namespace fg::formats::ppt
