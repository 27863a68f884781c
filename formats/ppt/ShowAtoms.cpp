/*
 * Writes and reads the show-settings atom and the sound collection atom field by field in wire
 * order. Each read mirrors its write, so an atom that is written and read back compares equal,
 * padding aside.
 */
#include "formats/ppt/ShowAtoms.h"

#include "formats/ppt/DocumentAtoms.h"

namespace fg::formats::ppt {

void SlideShowDocInfoAtom::write(ByteWriter& out) const {
    out.u8(penRed).u8(penGreen).u8(penBlue).u8(penIndex);
    out.i32(restartTime).i16(startSlide).i16(endSlide);
    // Keeps at most 31 characters so at least one zero char16_t ends the 32-character field. A
    // 40-character name keeps 31 and pads 1; a 5-character name pads 27.
    const std::u16string_view name = std::u16string_view(namedShow).substr(0, kNamedShowChars - 1);
    writeUtf16(out, name);
    out.zeros((kNamedShowChars - name.size()) * sizeof(char16_t));
    out.u16(flags).u16(0 /* unused */);
}

Result<SlideShowDocInfoAtom> SlideShowDocInfoAtom::read(ByteReader& in) {
    SlideShowDocInfoAtom a;
    FG_TRY(a.penRed, in.u8());
    FG_TRY(a.penGreen, in.u8());
    FG_TRY(a.penBlue, in.u8());
    FG_TRY(a.penIndex, in.u8());
    FG_TRY(a.restartTime, in.i32());
    FG_TRY(a.startSlide, in.i16());
    FG_TRY(a.endSlide, in.i16());
    FG_TRY(std::u16string name, readUtf16(in, kNamedShowChars));
    // Keeps what precedes the first zero; with none, find returns npos and all 32 characters stay.
    a.namedShow = name.substr(0, name.find(u'\0'));
    FG_TRY(a.flags, in.u16());
    FG_CHECK(in.skip(2));
    return a;
}

Result<SoundCollectionAtom> SoundCollectionAtom::read(ByteReader& in) {
    SoundCollectionAtom a;
    FG_TRY(a.soundIdSeed, in.i32());
    return a;
}

}  // namespace fg::formats::ppt
