/*
 * Serialises the slide-level atoms in fixed wire order. Each read mirrors its write and skips the
 * padding that the write emits as zeros, so every body is exactly its kWireSize.
 */
#include "formats/ppt/SlideAtoms.h"

namespace fg::formats::ppt {

void SlideAtom::write(ByteWriter& out) const {
    out.u32(geom);
    // The eight placeholder bytes go out in array order, after the 4-byte geom: 4 + 8 + 4 + 4 + 2
    // + 2 gives the 24 of kWireSize.
    for (std::uint8_t placeholder : rgPlaceholderTypes) out.u8(placeholder);
    out.u32(masterIdRef).u32(notesIdRef).u16(slideFlags).u16(0 /* unused */);
}

Result<SlideAtom> SlideAtom::read(ByteReader& in) {
    SlideAtom a;
    FG_TRY(a.geom, in.u32());
    for (std::uint8_t& placeholder : a.rgPlaceholderTypes) {
        FG_TRY(placeholder, in.u8());
    }
    FG_TRY(a.masterIdRef, in.u32());
    FG_TRY(a.notesIdRef, in.u32());
    FG_TRY(a.slideFlags, in.u16());
    // The padding is skipped, not checked, so nonzero bytes there still read.
    FG_CHECK(in.skip(2));
    return a;
}

void SlideShowSlideInfoAtom::write(ByteWriter& out) const {
    // The fields take 4 + 4 + 1 + 1 + 2 + 1 = 13 bytes, and three zero bytes bring the body to its
    // 16.
    out.i32(slideTime).u32(soundIdRef).u8(effectDirection).u8(effectType).u16(flags).u8(speed);
    out.zeros(3 /* unused */);
}

Result<SlideShowSlideInfoAtom> SlideShowSlideInfoAtom::read(ByteReader& in) {
    SlideShowSlideInfoAtom a;
    FG_TRY(a.slideTime, in.i32());
    FG_TRY(a.soundIdRef, in.u32());
    FG_TRY(a.effectDirection, in.u8());
    FG_TRY(a.effectType, in.u8());
    FG_TRY(a.flags, in.u16());
    FG_TRY(a.speed, in.u8());
    FG_CHECK(in.skip(3));
    return a;
}

void ColorSchemeAtom::write(ByteWriter& out) const {
    // Each colour takes four bytes with a zero fourth, so eight colours fill the 32 bytes. The
    // scheme field is not written; it travels as the instance.
    for (const ColorStruct& color : rgSchemeColor) out.u8(color.red).u8(color.green).u8(color.blue).u8(0);
}

Result<ColorSchemeAtom> ColorSchemeAtom::read(ByteReader& in) {
    ColorSchemeAtom a;
    for (ColorStruct& color : a.rgSchemeColor) {
        FG_TRY(color.red, in.u8());
        FG_TRY(color.green, in.u8());
        FG_TRY(color.blue, in.u8());
        // The fourth byte is skipped without a check, matching the three-byte ColorStruct.
        FG_CHECK(in.skip(1));
    }
    return a;
}

void NotesAtom::write(ByteWriter& out) const { out.u32(slideIdRef).u16(slideFlags).u16(0 /* unused */); }

Result<NotesAtom> NotesAtom::read(ByteReader& in) {
    NotesAtom a;
    FG_TRY(a.slideIdRef, in.u32());
    FG_TRY(a.slideFlags, in.u16());
    FG_CHECK(in.skip(2));
    return a;
}

}  // namespace fg::formats::ppt
