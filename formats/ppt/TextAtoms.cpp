/*
 * Encodes the text atoms and the formatting exceptions inside them. Each exception starts with a
 * 32-bit mask whose bits say which optional values follow, in a fixed order. write sets one bit
 * group per present field, and read fails on any bit it does not model, because the size and place
 * of that bit's value would be unknown. StyleTextPropAtom stores its paragraph runs and then its
 * character runs with no counts, so its reader needs the text length to find where each list ends.
 * TxMasterStyleAtom's reader needs the record instance to know whether each level starts with a
 * level number.
 */
#include "formats/ppt/TextAtoms.h"

#include "formats/ppt/DocumentAtoms.h"

namespace fg::formats::ppt {
namespace {

// Every low-16 bit except alignment's, 0xF7FF, is accepted as a style bit, which is wider than the
// kStyleMask that write sets; any one of them makes read take a single fontStyle value.
constexpr std::uint32_t kStyleBits = 0xFFFF & ~TextPFException::kAlignMask;

}  // namespace

void TextPFException::write(ByteWriter& out) const {
    // With an alignment, the mask 0x0800 and a 16-bit value give 6 bytes, matching wireSize;
    // without one, only a zero mask is written.
    out.u32(textAlignment ? kAlignMask : 0);
    if (textAlignment) out.u16(*textAlignment);
}

Result<TextPFException> TextPFException::read(ByteReader& in) {
    TextPFException pf;
    FG_TRY(std::uint32_t masks, in.u32());
    // A bit other than alignment fails here rather than leaving unknown bytes to be misread as the
    // next field.
    if (masks & ~kAlignMask) return in.fail("paragraph formatting other than alignment");
    if (masks & kAlignMask) {
        FG_TRY(pf.textAlignment, in.u16());
    }
    return pf;
}

std::size_t TextCFException::wireSize() const {
    // The 4 mask bytes plus 2 each for style, font and size and 4 for colour; all four present
    // give 14.
    return 4 + (fontStyle ? 2 : 0) + (fontRef ? 2 : 0) + (fontSize ? 2 : 0) + (color ? 4 : 0);
}

void TextCFException::write(ByteWriter& out) const {
    std::uint32_t masks = 0;
    if (fontStyle) masks |= kStyleMask;
    if (fontRef) masks |= kTypefaceMask;
    if (fontSize) masks |= kSizeMask;
    if (color) masks |= kColorMask;
    // The values follow in the order style, font, size, colour, the same order read takes them.
    out.u32(masks);
    if (fontStyle) out.u16(*fontStyle);
    if (fontRef) out.u16(*fontRef);
    if (fontSize) out.u16(*fontSize);
    if (color) out.u8(color->red).u8(color->green).u8(color->blue).u8(color->index);
}

Result<TextCFException> TextCFException::read(ByteReader& in) {
    TextCFException cf;
    FG_TRY(std::uint32_t masks, in.u32());
    // The typeface, size and colour bits lie above the low 16 bits, so they never collide with the
    // style bits.
    if (masks & ~(kStyleBits | kTypefaceMask | kSizeMask | kColorMask))
        return in.fail("character formatting beyond style, font, size and colour");
    if (masks & kStyleBits) {
        FG_TRY(cf.fontStyle, in.u16());
    }
    if (masks & kTypefaceMask) {
        FG_TRY(cf.fontRef, in.u16());
    }
    if (masks & kSizeMask) {
        FG_TRY(cf.fontSize, in.u16());
    }
    if (masks & kColorMask) {
        ColorIndexStruct color;
        FG_TRY(color.red, in.u8());
        FG_TRY(color.green, in.u8());
        FG_TRY(color.blue, in.u8());
        FG_TRY(color.index, in.u8());
        cf.color = color;
    }
    return cf;
}

std::size_t TxMasterStyleAtom::wireSize() const {
    std::size_t size = 2;
    // Two bytes for the level count, then per level an optional 2-byte level number and the two
    // exceptions. Title with one level of empty exceptions gives 2 + 4 + 4 = 10.
    for (const TextMasterStyleLevel& level : levels) size += (withLevel() ? 2 : 0) + level.pf.wireSize() + level.cf.wireSize();
    return size;
}

void TxMasterStyleAtom::write(ByteWriter& out) const {
    // The count is cast to 16 bits; the level numbers written are the indices 0 to n-1.
    out.u16(static_cast<std::uint16_t>(levels.size()));  // cLevels
    for (std::size_t level = 0; level < levels.size(); ++level) {
        if (withLevel()) out.u16(static_cast<std::uint16_t>(level));
        levels[level].pf.write(out);
        levels[level].cf.write(out);
    }
}

Result<TxMasterStyleAtom> TxMasterStyleAtom::readWithInstance(ByteReader& in, std::uint16_t instance) {
    TxMasterStyleAtom a;
    // The instance is set first because withLevel, used in the loop, depends on it.
    a.setInstance(instance);
    FG_TRY(std::uint16_t count, in.u16());
    // Fails before reading any level, so levels never exceeds kMaxLevels.
    if (count > kMaxLevels) return in.fail("more than five style levels");
    for (std::uint16_t i = 0; i < count; ++i) {
        // The level number is skipped unchecked; each level is stored by its position.
        if (a.withLevel()) FG_CHECK(in.skip(2));
        TextMasterStyleLevel level;
        FG_TRY(level.pf, TextPFException::read(in));
        FG_TRY(level.cf, TextCFException::read(in));
        a.levels.push_back(std::move(level));
    }
    return a;
}

Result<TextHeaderAtom> TextHeaderAtom::read(ByteReader& in) {
    FG_TRY(std::uint32_t type, in.u32());
    return TextHeaderAtom{static_cast<TextType>(type)};
}

void TextCharsAtom::write(ByteWriter& out) const { writeUtf16(out, text); }

Result<TextCharsAtom> TextCharsAtom::read(ByteReader& in) {
    // Two bytes per character, so an odd remainder fails. All remaining bytes are taken as text,
    // so the reader must be bounded to the record body.
    if (in.remaining() % 2 != 0) return in.fail("text of an odd number of bytes");
    FG_TRY(std::u16string text, readUtf16(in, in.remaining() / 2));
    return TextCharsAtom{std::move(text)};
}

std::size_t StyleTextPropAtom::wireSize() const {
    std::size_t size = 0;
    // Each paragraph run costs 4 bytes of count and 2 of indent, and each character run 4 of
    // count, plus its exception.
    for (const TextPFRun& run : rgTextPFRun) size += 6 + run.pf.wireSize();
    for (const TextCFRun& run : rgTextCFRun) size += 4 + run.cf.wireSize();
    return size;
}

void StyleTextPropAtom::write(ByteWriter& out) const {
    for (const TextPFRun& run : rgTextPFRun) {
        out.u32(run.count).u16(run.indentLevel);
        run.pf.write(out);
    }
    for (const TextCFRun& run : rgTextCFRun) {
        out.u32(run.count);
        run.cf.write(out);
    }
}

Result<StyleTextPropAtom> StyleTextPropAtom::read(ByteReader& in, std::size_t textLength) {
    StyleTextPropAtom a;
    std::size_t covered = 0;
    // Reads runs until their counts reach textLength + 1. For text of 4, runs of 3 and 2 reach 5
    // and stop; runs of 3 and 3 reach 6 and fail the exact check below.
    while (covered < textLength + 1) {
        TextPFRun run;
        FG_TRY(run.count, in.u32());
        FG_TRY(run.indentLevel, in.u16());
        FG_TRY(run.pf, TextPFException::read(in));
        // A zero count would never advance the coverage, so it fails instead of looping until the
        // input ends.
        if (run.count == 0) return in.fail("empty paragraph run");
        covered += run.count;
        a.rgTextPFRun.push_back(std::move(run));
    }
    if (covered != textLength + 1) return in.fail("paragraph runs do not cover the text and one more");
    // The character runs are counted from zero again, independently of the paragraph runs.
    covered = 0;
    while (covered < textLength + 1) {
        TextCFRun run;
        FG_TRY(run.count, in.u32());
        FG_TRY(run.cf, TextCFException::read(in));
        if (run.count == 0) return in.fail("empty character run");
        covered += run.count;
        a.rgTextCFRun.push_back(std::move(run));
    }
    if (covered != textLength + 1) return in.fail("character runs do not cover the text and one more");
    return a;
}

}  // namespace fg::formats::ppt
