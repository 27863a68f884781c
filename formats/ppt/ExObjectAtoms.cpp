/*
 * Reads and writes the bodies of the atoms for external objects, hyperlinks, actions and
 * animation. Each read takes fields in the order the matching write puts them and skips the unused
 * and reserved bytes. The check that nothing is left over belongs to readAtom.
 */
#include "formats/ppt/ExObjectAtoms.h"

namespace fg::formats::ppt {

Result<ExObjListAtom> ExObjListAtom::read(ByteReader& in) {
    FG_TRY(std::int32_t seed, in.i32());
    return ExObjListAtom{seed};
}

Result<ExHyperlinkAtom> ExHyperlinkAtom::read(ByteReader& in) {
    FG_TRY(std::uint32_t id, in.u32());
    return ExHyperlinkAtom{id};
}

Result<ExObjRefAtom> ExObjRefAtom::read(ByteReader& in) {
    FG_TRY(std::uint32_t id, in.u32());
    return ExObjRefAtom{id};
}

// Eight bytes: the object id, 16-bit flags and two unused bytes, which are skipped.
Result<ExMediaAtom> ExMediaAtom::read(ByteReader& in) {
    ExMediaAtom a;
    FG_TRY(a.exObjId, in.u32());
    FG_TRY(a.flags, in.u16());
    FG_CHECK(in.skip(2));
    return a;
}

// Eight bytes: a 32-bit colour setting, three flag bytes and one unused byte, which read skips.
void ExOleEmbedAtom::write(ByteWriter& out) const {
    out.u32(exColorFollow).u8(fCantLockServer).u8(fNoSizeToServer).u8(fIsTable).u8(0 /* unused */);
}

Result<ExOleEmbedAtom> ExOleEmbedAtom::read(ByteReader& in) {
    ExOleEmbedAtom a;
    FG_TRY(a.exColorFollow, in.u32());
    FG_TRY(a.fCantLockServer, in.u8());
    FG_TRY(a.fNoSizeToServer, in.u8());
    FG_TRY(a.fIsTable, in.u8());
    FG_CHECK(in.skip(1));
    return a;
}

// Twenty-four bytes: five 32-bit fields followed by an unused word written as zero.
void ExOleObjAtom::write(ByteWriter& out) const {
    out.u32(drawAspect).u32(type).u32(exObjId).u32(subType).u32(persistIdRef).u32(0 /* unused */);
}

Result<ExOleObjAtom> ExOleObjAtom::read(ByteReader& in) {
    ExOleObjAtom a;
    FG_TRY(a.drawAspect, in.u32());
    FG_TRY(a.type, in.u32());
    FG_TRY(a.exObjId, in.u32());
    FG_TRY(a.subType, in.u32());
    FG_TRY(a.persistIdRef, in.u32());
    FG_CHECK(in.skip(4));
    return a;
}

// Takes the declared size, then every remaining byte as the compressed data, kept without
// decompressing.
Result<ExOleObjStg> ExOleObjStg::read(ByteReader& in) {
    ExOleObjStg a;
    FG_TRY(a.decompressedSize, in.u32());
    FG_TRY(Bytes rest, in.bytes(in.remaining()));
    a.compressed.assign(rest.begin(), rest.end());
    return a;
}

// Sixteen bytes: two 32-bit ids, five byte fields and three zero bytes.
void InteractiveInfoAtom::write(ByteWriter& out) const {
    out.u32(soundIdRef).u32(exHyperlinkIdRef).u8(action).u8(oleVerb).u8(jump).u8(flags).u8(hyperlinkType);
    out.zeros(3 /* unused */);
}

Result<InteractiveInfoAtom> InteractiveInfoAtom::read(ByteReader& in) {
    InteractiveInfoAtom a;
    FG_TRY(a.soundIdRef, in.u32());
    FG_TRY(a.exHyperlinkIdRef, in.u32());
    FG_TRY(a.action, in.u8());
    FG_TRY(a.oleVerb, in.u8());
    FG_TRY(a.jump, in.u8());
    FG_TRY(a.flags, in.u8());
    FG_TRY(a.hyperlinkType, in.u8());
    FG_CHECK(in.skip(3));
    return a;
}

// Twenty-eight bytes: a reserved 16-bit zero follows the flags and two unused bytes end the body;
// read skips both.
void AnimationInfoAtom::write(ByteWriter& out) const {
    out.u32(dimColor).u16(flags).u16(0 /* reserved */).u32(soundIdRef).i32(delayTime);
    out.u16(orderID).u16(slideCount);
    out.u8(animBuildType).u8(animEffect).u8(animEffectDirection).u8(animAfterEffect).u8(textBuildSubEffect);
    out.u8(oleVerb).u16(0 /* unused */);
}

Result<AnimationInfoAtom> AnimationInfoAtom::read(ByteReader& in) {
    AnimationInfoAtom a;
    FG_TRY(a.dimColor, in.u32());
    FG_TRY(a.flags, in.u16());
    FG_CHECK(in.skip(2));
    FG_TRY(a.soundIdRef, in.u32());
    FG_TRY(a.delayTime, in.i32());
    FG_TRY(a.orderID, in.u16());
    FG_TRY(a.slideCount, in.u16());
    FG_TRY(a.animBuildType, in.u8());
    FG_TRY(a.animEffect, in.u8());
    FG_TRY(a.animEffectDirection, in.u8());
    FG_TRY(a.animAfterEffect, in.u8());
    FG_TRY(a.textBuildSubEffect, in.u8());
    FG_TRY(a.oleVerb, in.u8());
    FG_CHECK(in.skip(2));
    return a;
}

}  // namespace fg::formats::ppt
