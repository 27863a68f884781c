#pragma once
// The object data of an OLE container control: a 24-byte header, then the
// compound file of the length that it gives.

#include "formats/cfb/FileTime.h"
#include "formats/core/ByteWriter.h"

namespace fg::formats::ole {

struct ObjectDataHeader {
    // Header length, compound file length, the two times, a reserved word.
    static constexpr std::uint16_t kHeaderLength = 2 + 4 + 2 * sizeof(std::uint64_t) + 2;
    static_assert(kHeaderLength == 24);

    cfb::FileTime objectSaved;    // the object's last save by its server
    cfb::FileTime objectWritten;  // the container's last write of the compound file
};

struct ContainerObjectData {
    ObjectDataHeader header;
    Bytes compoundFile;  // a view into the bytes read, or the bytes to write

    std::size_t wireSize() const { return ObjectDataHeader::kHeaderLength + compoundFile.size(); }
};

// Reads the header and takes exactly the compound file's length of bytes as
// a view; the reader then stands right after the object data.
Result<ContainerObjectData> readContainerObjectData(ByteReader& reader);
// The length of the object data that starts at the reader, header included,
// without moving the reader; fails as readContainerObjectData would.
Result<std::size_t> measureContainerObjectData(const ByteReader& reader);
// Fails for a compound file longer than the 32-bit length field can give.
Done writeContainerObjectData(ByteWriter& writer, const ContainerObjectData& data);

}  // namespace fg::formats::ole
