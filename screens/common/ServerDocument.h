#pragma once
// What an embedded object's server is given when the object is activated,
// and the class by which that server is registered. A compound document goes
// as stored; an object converted from the first OLE (a recording) gives its
// native data instead, and only when that is a WAVE file the players take.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "formats/ole/EmbeddedObject.h"

#include <string>

namespace fg::screens {

// The class by which the object's server is registered: the programmatic
// identifier of its class record; empty when it has none.
std::string objectClassOf(const formats::ole::EmbeddedObject& object);

class ServerDocument {
public:
    // The stored document, or the native data read out of it.
    static formats::Result<ServerDocument> of(const formats::ole::EmbeddedObject& object);

    // The bytes the server receives: a view into the stored object, or into
    // this document's own copy of the native data.
    formats::Bytes bytes() const;

private:
    ServerDocument() = default;

    formats::Bytes stored_;
    // The native stream, read out of the compound file (its sectors need
    // not lie together), and where the native data lies in it.
    formats::ByteVector nativeStream_;
    std::size_t nativeOffset_ = 0;
    std::size_t nativeSize_ = 0;
};

}  // namespace fg::screens
