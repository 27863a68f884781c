/*
 * Reads each OfficeArtFBSE child of the picture store into a PictureSlot and skips any other
 * child. For a non-empty slot it reads the record at the FBSE's foDelay in the `Pictures` stream
 * and keeps that record's type and body. One failing slot fails the whole read.
 */
#include "formats/ppt/reader/PictureStoreReader.h"

#include "formats/ppt/RecordHeader.h"
#include "formats/ppt/reader/RecordBody.h"

namespace fg::formats::ppt::reader {
namespace {

Result<PictureSlot> readSlot(const RecordNode& entry, Bytes pictures) {
    PictureSlot slot;
    FG_TRY(slot.fbse, readAtom<OfficeArtFBSE>(entry));
    // A slot of size 0 is empty. Its foDelay goes unchecked and nothing is read, so a store with
    // only empty slots needs no `Pictures` stream.
    if (slot.empty()) return slot;
    if (slot.fbse.foDelay >= pictures.size())
        return Error{"picture at " + std::to_string(slot.fbse.foDelay) + " lies past the `Pictures` stream of " +
                         std::to_string(pictures.size()) + " bytes",
                     entry.offset};
    FG_TRY(RecordNode picture, RecordTree::readAt(pictures, slot.fbse.foDelay));
    // The FBSE size counts the whole record, header included. Example: a 100-byte body must match
    // a size of 100 plus RecordHeader::kSize.
    const std::size_t size = RecordHeader::kSize + picture.body.size();
    if (size != slot.fbse.size)
        return Error{"picture record of " + std::to_string(size) + " bytes where its slot says " +
                         std::to_string(slot.fbse.size),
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
