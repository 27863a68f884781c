/*
 * Restores an embedded object by opening its compound file and then parsing, in turn, the \1Ole,
 * \1CompObj and \2OlePres000 streams when each is found. A missing stream leaves its optional
 * empty; an entry of that name that is a storage, or a stream that fails to parse, fails the whole
 * restore.
 */
#include "formats/ole/EmbeddedObject.h"

namespace fg::formats::ole {
namespace {

// A stream below the root that must be a stream (not a storage) if present.
Result<const cfb::DirectoryEntry*> findStream(const cfb::CompoundFile& storage, std::u16string_view name) {
    const cfb::DirectoryEntry* entry = storage.find(name);
    // A missing entry is not an error: the null pointer is returned for the caller to test.
    if (entry && !entry->isStream())
        return Error{"'" + cfb::displayName(name) + "' is a storage, not a stream", 0};
    return entry;
}

}  // namespace

std::vector<const cfb::DirectoryEntry*> EmbeddedObject::streams() const {
    std::vector<const cfb::DirectoryEntry*> out;
    for (const cfb::DirectoryEntry* entry : storage_.children(storage_.root()))
        if (entry->isStream()) out.push_back(entry);
    return out;
}

Result<EmbeddedObject> restoreEmbeddedObject(Bytes compoundFile) {
    FG_TRY(cfb::CompoundFile storage, cfb::CompoundFile::open(compoundFile));
    EmbeddedObject object(std::move(storage));
    const cfb::CompoundFile& s = object.storage_;

    FG_TRY(const cfb::DirectoryEntry* ole, findStream(s, OleStream::kStreamName));
    if (ole) {
        FG_TRY(ByteVector bytes, s.readStream(*ole));
        FG_TRY(object.ole_, OleStream::read(bytes));
    }
    FG_TRY(const cfb::DirectoryEntry* compObj, findStream(s, CompObjStream::kStreamName));
    if (compObj) {
        FG_TRY(ByteVector bytes, s.readStream(*compObj));
        FG_TRY(object.compObj_, CompObjStream::read(bytes));
    }
    FG_TRY(const cfb::DirectoryEntry* pictureEntry, findStream(s, OlePresentationStream::kStreamName));
    if (pictureEntry) {
        // The bytes go into the object's own member before parsing, because the parsed picture
        // views them; parsing from a local buffer would leave it pointing at freed memory.
        FG_TRY(object.cachedPictureBytes_, s.readStream(*pictureEntry));
        FG_TRY(object.cachedPicture_, OlePresentationStream::read(object.cachedPictureBytes_));
    }
    return object;
}

}  // namespace fg::formats::ole
