#include "formats/ppt/DocumentAtoms.h"

#include "formats/core/ByteWriter.h"
#include "formats/core/Cp1251.h"

#include <algorithm>
#include <stdexcept>

namespace fg::formats::ppt {
namespace {

constexpr std::size_t kDocumentAtomLength = 40;
constexpr std::size_t kSlidePersistAtomLength = 20;
constexpr std::size_t kFontEntityAtomLength = 68;
constexpr std::size_t kUserEditAtomLength = 28;
// size, headerToken, offsetToCurrentEdit, lenUserName, docFileVersion,
// majorVersion, minorVersion, unused: the fixed part that `size` counts.
constexpr std::uint32_t kCurrentUserFixedSize = 20;

}  // namespace

Record DocumentAtom::record() const {
    ByteWriter out(kDocumentAtomLength);
    out.i32(slideSizeX).i32(slideSizeY).i32(notesSizeX).i32(notesSizeY);
    out.i32(serverZoomNumer).i32(serverZoomDenom);
    out.u32(notesMasterPersistIdRef).u32(handoutMasterPersistIdRef);
    out.u16(firstSlideNumber).u16(slideSizeType);
    out.u8(fSaveWithFonts).u8(fOmitTitlePlace).u8(fRightToLeft).u8(fShowComments);
    return Record::atom(RecordType::DocumentAtom, std::move(out).finish(), 0, 1);
}

Record SlidePersistAtom::record() const {
    ByteWriter out(kSlidePersistAtomLength);
    out.u32(persistIdRef).u32(flags).i32(cTexts).u32(slideId).u32(0 /* reserved */);
    return Record::atom(RecordType::SlidePersistAtom, std::move(out).finish());
}

Record FontEntityAtom::record(std::uint16_t index) const {
    if (lfFaceName.size() >= kFaceNameChars) throw std::logic_error("font face name too long");
    ByteWriter out(kFontEntityAtomLength);
    for (char16_t c : lfFaceName) out.u16(c);
    out.zeros((kFaceNameChars - lfFaceName.size()) * sizeof(char16_t));
    out.u8(lfCharSet).u8(embedFlags).u8(fontTypeFlags).u8(lfPitchAndFamily);
    return Record::atom(RecordType::FontEntityAtom, std::move(out).finish(), index);
}

std::vector<PersistDirectoryEntry> persistDirectoryEntries(std::uint32_t firstId,
                                                          const std::vector<std::uint32_t>& offsets) {
    std::vector<PersistDirectoryEntry> entries;
    for (std::size_t start = 0; start < offsets.size(); start += PersistDirectoryEntry::kMaxOffsets) {
        std::size_t end = std::min(offsets.size(), start + PersistDirectoryEntry::kMaxOffsets);
        entries.push_back({static_cast<std::uint32_t>(firstId + start),
                           {offsets.begin() + static_cast<std::ptrdiff_t>(start),
                            offsets.begin() + static_cast<std::ptrdiff_t>(end)}});
    }
    return entries;
}

Record persistDirectoryAtom(const std::vector<PersistDirectoryEntry>& entries) {
    ByteWriter out;
    for (const PersistDirectoryEntry& entry : entries) {
        if (entry.persistId > PersistDirectoryEntry::kMaxPersistId ||
            entry.offsets.size() > PersistDirectoryEntry::kMaxOffsets)
            throw std::logic_error("persist directory entry out of range");
        out.u32(entry.persistId | static_cast<std::uint32_t>(entry.offsets.size()) << 20);
        for (std::uint32_t offset : entry.offsets) out.u32(offset);
    }
    return Record::atom(RecordType::PersistDirectoryAtom, std::move(out).finish());
}

Record UserEditAtom::record() const {
    ByteWriter out(kUserEditAtomLength);
    out.u32(lastSlideIdRef).u16(version).u8(minorVersion).u8(majorVersion);
    out.u32(offsetLastEdit).u32(offsetPersistDirectory).u32(docPersistIdRef).u32(persistIdSeed);
    out.u16(lastView).u16(0 /* unused */);
    return Record::atom(RecordType::UserEditAtom, std::move(out).finish());
}

Result<Record> CurrentUserAtom::record() const {
    if (userName.size() > kMaxUserNameLength) return Error{"user name longer than 255 characters", 0};
    FG_TRY(std::string ansiUserName, encodeCp1251(userName));
    ByteWriter out(kCurrentUserFixedSize + ansiUserName.size() + sizeof(kRelVersion) +
                   userName.size() * sizeof(char16_t));
    out.u32(kCurrentUserFixedSize).u32(kHeaderToken).u32(offsetToCurrentEdit);
    out.u16(static_cast<std::uint16_t>(userName.size())).u16(kDocFileVersion);
    out.u8(3 /* majorVersion */).u8(0 /* minorVersion */).u16(0 /* unused */);
    out.text(ansiUserName);
    out.u32(kRelVersion);
    for (char16_t c : userName) out.u16(c);
    return Record::atom(RecordType::CurrentUserAtom, std::move(out).finish());
}

}  // namespace fg::formats::ppt
