/*
 * Parses and builds a native-data stream: a 32-bit size followed by exactly that many bytes.
 */
#include "formats/ole/OleNativeStream.h"

namespace fg::formats::ole {

Result<OleNativeStream> OleNativeStream::read(Bytes stream) {
    ByteReader reader(stream);
    FG_TRY(std::uint32_t size, reader.u32());
    // The size must match what follows exactly, so trailing bytes are refused as well as short
    // data.
    if (size != reader.remaining())
        return Error{"native data size " + std::to_string(size) + " differs from the " +
                         std::to_string(reader.remaining()) + " bytes that follow it",
                     0};
    OleNativeStream out;
    FG_TRY(out.nativeData, reader.bytes(size));
    return out;
}

ByteVector OleNativeStream::write() const {
    ByteWriter writer(kSizeField + nativeData.size());
    writer.u32(static_cast<std::uint32_t>(nativeData.size())).bytes(nativeData);
    return std::move(writer).finish();
}

}  // namespace fg::formats::ole
