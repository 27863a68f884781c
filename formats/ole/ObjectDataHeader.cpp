/*
 * Reads, measures and writes an OLE container control's object data: a 24-byte header carrying the
 * compound file's length and two file times, then the compound file taken as a view of the input.
 */
#include "formats/ole/ObjectDataHeader.h"

namespace fg::formats::ole {

Result<ContainerObjectData> readContainerObjectData(ByteReader& reader) {
    std::size_t start = reader.absoluteOffset();
    FG_TRY(std::uint16_t headerLength, reader.u16());
    // Any other header length is refused, since the fields read below follow a fixed 24-byte
    // layout.
    if (headerLength != ObjectDataHeader::kHeaderLength)
        return Error{"object data header length " + std::to_string(headerLength) + " (expected 24)", start};
    ContainerObjectData data;
    FG_TRY(std::uint32_t length, reader.u32());
    FG_TRY(data.header.objectSaved.ticks, reader.u64());
    FG_TRY(data.header.objectWritten.ticks, reader.u64());
    FG_TRY(std::uint16_t reserved, reader.u16());
    (void)reserved;  // always 0 when written; nothing depends on it
    // The check runs after the whole header is read, so remaining counts only the bytes after it;
    // the error offset, start + 2, points at the length field.
    if (length > reader.remaining())
        return Error{"object data announces a compound file of " + std::to_string(length) + " bytes, " +
                         std::to_string(reader.remaining()) + " follow",
                     start + 2};
    FG_TRY(data.compoundFile, reader.bytes(length));
    return data;
}

Result<std::size_t> measureContainerObjectData(const ByteReader& reader) {
    ByteReader copy = reader;
    // Works on a copy of the reader; a compound file of 512 bytes measures 536.
    FG_TRY(ContainerObjectData data, readContainerObjectData(copy));
    return data.wireSize();
}

Done writeContainerObjectData(ByteWriter& writer, const ContainerObjectData& data) {
    if (data.compoundFile.size() > UINT32_MAX) return Message("a compound file too long for object data");
    writer.u16(ObjectDataHeader::kHeaderLength).u32(static_cast<std::uint32_t>(data.compoundFile.size()));
    writer.u64(data.header.objectSaved.ticks).u64(data.header.objectWritten.ticks).u16(0);
    writer.bytes(data.compoundFile);
    return success();
}

}  // namespace fg::formats::ole
