/*
 * Writes and reads the bodies of the document-level atoms. Each `write` puts its fields in wire
 * order and each `read` takes them back in the same order, so the two must change together.
 * Reserved and unused fields are written as zeros and skipped on reading, so a round trip keeps no
 * value for them. The UTF-16 helpers serve the font, current-user and string atoms. The record
 * header, the type check and the check that the whole body was consumed are left to the templates
 * in AtomRecord.h, which call these methods.
 */
#include "formats/ppt/DocumentAtoms.h"

#include "formats/core/Cp1251.h"

#include <algorithm>

namespace fg::formats::ppt {

// Writes each code unit as a 16-bit value with no terminator and no length, so a reader has to
// learn the count some other way.
void writeUtf16(ByteWriter& out, std::u16string_view text) {
    for (char16_t c : text) out.u16(c);
}

// Reads exactly count code units and fails as soon as the reader runs out; embedded NULs are kept
// as they are.
Result<std::u16string> readUtf16(ByteReader& in, std::size_t count) {
    std::u16string text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        FG_TRY(std::uint16_t c, in.u16());
        text.push_back(static_cast<char16_t>(c));
    }
    return text;
}

// The fields add up to 40 bytes, matching kWireSize: six 32-bit sizes and zoom terms, two 32-bit
// persist ids, two 16-bit values and four flag bytes.
void DocumentAtom::write(ByteWriter& out) const {
    out.i32(slideSizeX).i32(slideSizeY).i32(notesSizeX).i32(notesSizeY);
    out.i32(serverZoomNumer).i32(serverZoomDenom);
    out.u32(notesMasterPersistIdRef).u32(handoutMasterPersistIdRef);
    out.u16(firstSlideNumber).u16(slideSizeType);
    out.u8(fSaveWithFonts).u8(fOmitTitlePlace).u8(fRightToLeft).u8(fShowComments);
}

Result<DocumentAtom> DocumentAtom::read(ByteReader& in) {
    DocumentAtom a;
    FG_TRY(a.slideSizeX, in.i32());
    FG_TRY(a.slideSizeY, in.i32());
    FG_TRY(a.notesSizeX, in.i32());
    FG_TRY(a.notesSizeY, in.i32());
    FG_TRY(a.serverZoomNumer, in.i32());
    FG_TRY(a.serverZoomDenom, in.i32());
    FG_TRY(a.notesMasterPersistIdRef, in.u32());
    FG_TRY(a.handoutMasterPersistIdRef, in.u32());
    FG_TRY(a.firstSlideNumber, in.u16());
    FG_TRY(a.slideSizeType, in.u16());
    FG_TRY(a.fSaveWithFonts, in.u8());
    FG_TRY(a.fOmitTitlePlace, in.u8());
    FG_TRY(a.fRightToLeft, in.u8());
    FG_TRY(a.fShowComments, in.u8());
    return a;
}

// Twenty bytes: four fields and a reserved word written as zero, which read skips.
void SlidePersistAtom::write(ByteWriter& out) const {
    out.u32(persistIdRef).u32(flags).i32(cTexts).u32(slideId).u32(0 /* reserved */);
}

Result<SlidePersistAtom> SlidePersistAtom::read(ByteReader& in) {
    SlidePersistAtom a;
    FG_TRY(a.persistIdRef, in.u32());
    FG_TRY(a.flags, in.u32());
    FG_TRY(a.cTexts, in.i32());
    FG_TRY(a.slideId, in.u32());
    FG_CHECK(in.skip(4));
    return a;
}

// The face name fills a fixed 32-unit field. For example, 'Arial' takes 10 bytes and 54 zero bytes
// follow, and the four byte fields then bring the body to 68.
void FontEntityAtom::write(ByteWriter& out) const {
    writeUtf16(out, lfFaceName);
    out.zeros((kFaceNameChars - lfFaceName.size()) * sizeof(char16_t));
    out.u8(lfCharSet).u8(embedFlags).u8(fontTypeFlags).u8(lfPitchAndFamily);
}

Result<FontEntityAtom> FontEntityAtom::read(ByteReader& in) {
    FontEntityAtom a;
    FG_TRY(std::u16string face, readUtf16(in, kFaceNameChars));
    // Keeps the name up to the first NUL. A name that fills all 32 units has no NUL, so find gives
    // npos and the whole field is kept.
    a.lfFaceName = face.substr(0, face.find(u'\0'));
    FG_TRY(a.lfCharSet, in.u8());
    FG_TRY(a.embedFlags, in.u8());
    FG_TRY(a.fontTypeFlags, in.u8());
    FG_TRY(a.lfPitchAndFamily, in.u8());
    return a;
}

// For example, firstId 1 with 5000 offsets gives an entry for id 1 holding 4095 offsets and one
// for id 4096 holding the other 905.
PersistDirectoryAtom PersistDirectoryAtom::forConsecutiveIds(std::uint32_t firstId,
                                                           const std::vector<std::uint32_t>& offsets) {
    PersistDirectoryAtom atom;
    for (std::size_t start = 0; start < offsets.size(); start += PersistDirectoryEntry::kMaxOffsets) {
        std::size_t end = std::min(offsets.size(), start + PersistDirectoryEntry::kMaxOffsets);
        atom.rgPersistDirEntry.push_back({static_cast<std::uint32_t>(firstId + start),
                                          {offsets.begin() + static_cast<std::ptrdiff_t>(start),
                                           offsets.begin() + static_cast<std::ptrdiff_t>(end)}});
    }
    return atom;
}

// Each entry is one packed word plus one word per offset; the 5000-offset example gives 4 + 16380
// + 4 + 3620 = 20008 bytes.
std::size_t PersistDirectoryAtom::wireSize() const {
    std::size_t size = 0;
    for (const PersistDirectoryEntry& entry : rgPersistDirEntry) size += 4 + 4 * entry.offsets.size();
    return size;
}

void PersistDirectoryAtom::write(ByteWriter& out) const {
    for (const PersistDirectoryEntry& entry : rgPersistDirEntry) {
        // Packs the id into the low 20 bits and the offset count into the high 12; id 1 with 3
        // offsets gives 0x00300001.
        out.u32(entry.persistId | static_cast<std::uint32_t>(entry.offsets.size()) << 20);
        for (std::uint32_t offset : entry.offsets) out.u32(offset);
    }
}

Result<PersistDirectoryAtom> PersistDirectoryAtom::read(ByteReader& in) {
    PersistDirectoryAtom a;
    // Entries run to the end of the body, which readAtom bounds; each word's high 12 bits say how
    // many offsets follow it.
    while (!in.atEnd()) {
        FG_TRY(std::uint32_t word, in.u32());
        PersistDirectoryEntry entry{word & PersistDirectoryEntry::kMaxPersistId, {}};
        for (std::uint32_t i = 0; i < word >> 20; ++i) {
            FG_TRY(std::uint32_t offset, in.u32());
            entry.offsets.push_back(offset);
        }
        a.rgPersistDirEntry.push_back(std::move(entry));
    }
    return a;
}

// 28 bytes in all; the last two are written as zero and skipped on reading.
void UserEditAtom::write(ByteWriter& out) const {
    out.u32(lastSlideIdRef).u16(version).u8(minorVersion).u8(majorVersion);
    out.u32(offsetLastEdit).u32(offsetPersistDirectory).u32(docPersistIdRef).u32(persistIdSeed);
    out.u16(lastView).u16(0 /* unused */);
}

Result<UserEditAtom> UserEditAtom::read(ByteReader& in) {
    UserEditAtom a;
    FG_TRY(a.lastSlideIdRef, in.u32());
    FG_TRY(a.version, in.u16());
    FG_TRY(a.minorVersion, in.u8());
    FG_TRY(a.majorVersion, in.u8());
    FG_TRY(a.offsetLastEdit, in.u32());
    FG_TRY(a.offsetPersistDirectory, in.u32());
    FG_TRY(a.docPersistIdRef, in.u32());
    FG_TRY(a.persistIdSeed, in.u32());
    FG_TRY(a.lastView, in.u16());
    FG_CHECK(in.skip(2));
    return a;
}

Result<CurrentUserAtom> CurrentUserAtom::forUser(std::uint32_t offsetToCurrentEdit, std::u16string userName) {
    // The limit counts UTF-16 code units and is checked before encoding; the encoding then fails
    // on any character outside Windows-1251.
    if (userName.size() > kMaxUserNameLength) return Error{"user name longer than 255 characters", 0};
    FG_TRY(std::string ansi, encodeCp1251(userName));
    return CurrentUserAtom{offsetToCurrentEdit, std::move(ansi), std::move(userName)};
}

std::size_t CurrentUserAtom::wireSize() const {
    // For example, a four-unit name gives 20 + 4 + 4 + 8 = 36 bytes: the fixed part, the 8-bit
    // copy, relVersion, then two bytes per UTF-16 unit.
    return kFixedSize + ansiUserName.size() + sizeof(kRelVersion) + userName.size() * sizeof(char16_t);
}

void CurrentUserAtom::write(ByteWriter& out) const {
    // The size field holds only the fixed part's length, not the length of the whole atom.
    out.u32(kFixedSize).u32(kHeaderToken).u32(offsetToCurrentEdit);
    out.u16(static_cast<std::uint16_t>(ansiUserName.size())).u16(kDocFileVersion);
    out.u8(3 /* majorVersion */).u8(0 /* minorVersion */).u16(0 /* unused */);
    out.text(ansiUserName);
    out.u32(kRelVersion);
    writeUtf16(out, userName);
}

Result<CurrentUserAtom> CurrentUserAtom::read(ByteReader& in) {
    CurrentUserAtom a;
    FG_TRY(std::uint32_t size, in.u32());
    FG_TRY(std::uint32_t token, in.u32());
    // Size and token together identify the stream; if either is wrong, the read fails before any
    // other field is taken.
    if (size != kFixedSize || token != kHeaderToken) return in.fail("not a current user atom");
    FG_TRY(a.offsetToCurrentEdit, in.u32());
    FG_TRY(std::uint16_t length, in.u16());
    // Skips docFileVersion, majorVersion, minorVersion and the unused word, none of which is kept.
    FG_CHECK(in.skip(2 + 1 + 1 + 2));
    FG_TRY(Bytes ansi, in.bytes(length));
    a.ansiUserName.assign(reinterpret_cast<const char*>(ansi.data()), ansi.size());
    FG_CHECK(in.skip(sizeof(kRelVersion)));
    // Takes its unit count from the 8-bit name's length field, which is the only length the stream
    // stores.
    FG_TRY(a.userName, readUtf16(in, length));
    return a;
}

void CString::write(ByteWriter& out) const { writeUtf16(out, text); }

Result<CString> CString::read(ByteReader& in) {
    // The string takes the whole body: 10 bytes give 5 units, while 9 bytes fail.
    if (in.remaining() % 2 != 0) return in.fail("string of an odd number of bytes");
    CString a;
    FG_TRY(a.text, readUtf16(in, in.remaining() / 2));
    return a;
}

}  // namespace fg::formats::ppt
