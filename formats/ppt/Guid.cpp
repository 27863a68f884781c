/*
 * Writes a Guid as 16 bytes, the three integers through ByteWriter followed by the eight data4
 * bytes in order.
 */
#include "formats/ppt/Guid.h"

namespace fg::formats::ppt {

void Guid::write(ByteWriter& out) const {
    out.u32(data1).u16(data2).u16(data3);
    for (std::uint8_t byte : data4) out.u8(byte);
}

ByteVector Guid::bytes() const {
    // Sized to kSize, which is exactly what write produces.
    ByteWriter out(kSize);
    write(out);
    return std::move(out).finish();
}

}  // namespace fg::formats::ppt
