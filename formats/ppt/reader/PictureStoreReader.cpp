#include "formats/ppt/reader/PictureStoreReader.h"

#include "formats/ppt/RecordHeader.h"
#include "formats/ppt/reader/RecordBody.h"

namespace fg::formats::ppt::reader {
namespace {

constexpr std::size_t kFBSELength = 36;
constexpr std::size_t kUidLength = 16;

Result<PictureSlot> readSlot(const RecordNode& fbse, Bytes pictures) {
    FG_TRY(ByteReader in, atomBody(fbse, kFBSELength));
    PictureSlot slot;
    FG_TRY(slot.btWin32, in.u8());
    FG_TRY(slot.btMacOS, in.u8());
    FG_CHECK(in.skip(kUidLength + 2));  // rgbUid, tag
    FG_TRY(slot.size, in.u32());
    FG_TRY(slot.cRef, in.u32());
    FG_TRY(slot.foDelay, in.u32());
    if (slot.empty()) return slot;
    if (slot.foDelay >= pictures.size())
        return Error{"picture at " + std::to_string(slot.foDelay) + " lies past the `Pictures` stream of " +
                         std::to_string(pictures.size()) + " bytes",
                     fbse.offset};
    FG_TRY(RecordNode picture, RecordTree::readAt(pictures, slot.foDelay));
    if (RecordHeader::kSize + picture.body.size() != slot.size)
        return Error{"picture record of " + std::to_string(RecordHeader::kSize + picture.body.size()) +
                         " bytes where its slot says " + std::to_string(slot.size),
                     picture.offset};
    slot.pictureRecordType = picture.header.recType;
    slot.picture = picture.body;
    return slot;
}

}  // namespace

Result<std::vector<PictureSlot>> PictureStoreReader::read(const RecordNode& store, Bytes pictures) {
    std::vector<PictureSlot> slots;
    for (const RecordNode& entry : store.children) {
        if (!is(entry, RecordType::OfficeArtFBSE)) continue;
        FG_TRY(PictureSlot slot, readSlot(entry, pictures));
        slots.push_back(slot);
    }
    return slots;
}

}  // namespace fg::formats::ppt::reader
