/*
 * Chooses the bytes an embedded object's server is given. With no native stream, that is the
 * object's stored document. Otherwise the stream is copied out of the compound file, and the wave
 * data in it is kept as an offset and a size into that copy.
 */
#include "screens/common/ServerDocument.h"

#include "formats/ole/OleNativeStream.h"
#include "formats/wave/WaveReader.h"

namespace fg::screens {

using namespace formats;

std::string objectClassOf(const ole::EmbeddedObject& object) {
    const auto& compObj = object.compObj();
    return compObj ? compObj->progId : std::string();
}

Result<ServerDocument> ServerDocument::of(const ole::EmbeddedObject& object) {
    ServerDocument document;
    const cfb::CompoundFile& storage = object.storage();
    const cfb::DirectoryEntry* native = storage.find(ole::OleNativeStream::kStreamName);
    if (!native) {
        document.stored_ = object.document();
        return document;
    }
    FG_TRY(document.nativeStream_, storage.readStream(*native));
    FG_TRY(ole::OleNativeStream stream, ole::OleNativeStream::read(document.nativeStream_));
    // Only a recording the players can take is handed on.
    FG_CHECK(readWave(stream.nativeData));
    // Keeping an offset into the owned copy, rather than a span, stays correct when the document
    // is copied.
    document.nativeOffset_ = static_cast<std::size_t>(stream.nativeData.data() - document.nativeStream_.data());
    document.nativeSize_ = stream.nativeData.size();
    return document;
}

Bytes ServerDocument::bytes() const {
    if (nativeStream_.empty()) return stored_;
    return Bytes(nativeStream_).subspan(nativeOffset_, nativeSize_);
}

}  // namespace fg::screens
