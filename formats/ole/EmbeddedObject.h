#pragma once
// An embedded object restored from its stored compound file: the storage,
// its class, and the three streams that a host reads itself (\1Ole,
// \1CompObj, \2OlePres000). The server's own streams are neither read nor
// copied, so restoring costs the same whatever the size of the document.

#include "formats/cfb/CompoundFile.h"
#include "formats/ole/CompObjStream.h"
#include "formats/ole/OlePresentationStream.h"
#include "formats/ole/OleStream.h"

#include <optional>

namespace fg::formats::ole {

class EmbeddedObject {
public:
    // Move-only: the cached picture views bytes that this object owns.
    EmbeddedObject(EmbeddedObject&&) = default;
    EmbeddedObject& operator=(EmbeddedObject&&) = default;
    EmbeddedObject(const EmbeddedObject&) = delete;
    EmbeddedObject& operator=(const EmbeddedObject&) = delete;

    // The compound file as stored, to hand to the object's server.
    Bytes document() const { return storage_.bytes(); }
    const cfb::CompoundFile& storage() const { return storage_; }
    // The class of the root storage, which names the server.
    const cfb::ClassId& classId() const { return storage_.root().clsid; }
    // The streams directly below the root, in directory order.
    std::vector<const cfb::DirectoryEntry*> streams() const;

    // Each is absent when the storage has no such stream.
    const std::optional<OleStream>& ole() const { return ole_; }
    const std::optional<CompObjStream>& compObj() const { return compObj_; }
    // The cached picture that the host paints (\2OlePres000), with its aspect and size.
    const std::optional<OlePresentationStream>& cachedPicture() const { return cachedPicture_; }

private:
    friend Result<EmbeddedObject> restoreEmbeddedObject(Bytes compoundFile);
    explicit EmbeddedObject(cfb::CompoundFile storage) : storage_(std::move(storage)) {}

    cfb::CompoundFile storage_;
    std::optional<OleStream> ole_;
    std::optional<CompObjStream> compObj_;
    ByteVector cachedPictureBytes_;
    std::optional<OlePresentationStream> cachedPicture_;
};

// Opens the compound file (which must outlive the result) and reads the
// host's three streams; a stream that is present must be valid, and \1Ole
// must describe an embedded object.
Result<EmbeddedObject> restoreEmbeddedObject(Bytes compoundFile);

}  // namespace fg::formats::ole
