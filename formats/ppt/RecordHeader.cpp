/*
 * Packs and unpacks the 8-byte record header; `read` reverses `write`, splitting the first word
 * back into version and instance.
 */
#include "formats/ppt/RecordHeader.h"

namespace fg::formats::ppt {

void RecordHeader::write(ByteWriter& out) const {
    // Only the version's low 4 bits are kept, and instance bits above 0x0FFF are lost to the
    // 16-bit cast.
    out.u16(static_cast<std::uint16_t>((recVer & 0x0F) | (recInstance << 4)));
    out.u16(recType);
    out.u32(recLen);
}

Result<RecordHeader> RecordHeader::read(ByteReader& in) {
    FG_TRY(std::uint16_t verAndInstance, in.u16());
    FG_TRY(std::uint16_t type, in.u16());
    FG_TRY(std::uint32_t length, in.u32());
    return RecordHeader{static_cast<std::uint8_t>(verAndInstance & 0x0F),
                        static_cast<std::uint16_t>(verAndInstance >> 4), type, length};
}

}  // namespace fg::formats::ppt
