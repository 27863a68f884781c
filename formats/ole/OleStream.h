#pragma once
// The \1Ole stream (OLEStream): whether the storage holds an embedded or a
// linked object. Only embedded objects are hosted here.

#include "formats/core/ByteWriter.h"

#include <string_view>

namespace fg::formats::ole {

struct OleStream {
    static constexpr std::u16string_view kStreamName = u"\u0001Ole";
    static constexpr std::uint32_t kVersion = 0x02000001;
    static constexpr std::uint32_t kLinkedObjectFlag = 0x00000001;
    static constexpr std::size_t kEmbeddedSize = 20;

    std::uint32_t flags = 0;  // bit 0 clear: embedded
    std::uint32_t linkUpdateOption = 0;

    // Fails for another version, for a linked object (its source moniker
    // would have to be followed) and for a reserved moniker that runs past
    // the stream. A reserved moniker that fits is skipped, as the format
    // says it is to be ignored.
    static Result<OleStream> read(Bytes stream);
    // The 20-byte form of an embedded object, without a moniker; the
    // linked-object flag is never written.
    ByteVector write() const;
};

}  // namespace fg::formats::ole
