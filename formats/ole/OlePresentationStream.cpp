/*
 * Parses and writes the stream that caches one picture of an OLE object. The stream is laid out as
 * a clipboard format, a target-device block that counts its own size, seven 32-bit description
 * fields, a length-prefixed picture, and then optional reserved bytes and a table-of-contents
 * header. read walks these in order with a ByteReader and keeps views into the input. write emits
 * the same sequence into a writer presized by wireSize, so wireSize and write must list the same
 * fields.
 */
#include "formats/ole/OlePresentationStream.h"

namespace fg::formats::ole {
namespace {

// The target device size counts its own four bytes.
constexpr std::uint32_t kNoTargetDevice = 4;
constexpr std::size_t kTargetDeviceSizeField = 4;
constexpr std::size_t kDescriptionFields = 7 * 4;  // aspect, lindex, advf, reserved, width, height, size
constexpr std::size_t kTocSize = 8;                 // signature and entry count

}  // namespace

Result<OlePresentationStream> OlePresentationStream::read(Bytes stream) {
    ByteReader reader(stream);
    OlePresentationStream out;
    FG_TRY(out.clipboardFormat, ClipboardFormat::readAnsi(reader));
    std::size_t deviceOffset = reader.offset();
    // The stored size includes these four bytes. A value of exactly 4 yields an empty
    // targetDevice, and 68 yields 64 bytes of device data.
    FG_TRY(std::uint32_t targetDeviceSize, reader.u32());
    // Rejecting values below 4 keeps the subtraction below from wrapping around to a huge length.
    if (targetDeviceSize < kNoTargetDevice)
        return Error{"target device size " + std::to_string(targetDeviceSize) + " is less than 4", deviceOffset};
    FG_TRY(out.targetDevice, reader.bytes(targetDeviceSize - kNoTargetDevice));
    FG_TRY(out.aspect, reader.u32());
    FG_TRY(out.lindex, reader.i32());
    FG_TRY(out.advf, reader.u32());
    FG_TRY(std::uint32_t reserved1, reader.u32());
    (void)reserved1;
    FG_TRY(out.width, reader.u32());
    FG_TRY(out.height, reader.u32());
    std::size_t sizeOffset = reader.offset();
    FG_TRY(std::uint32_t size, reader.u32());
    // Checking the size against the remaining bytes first lets the error name the size and point
    // at the size field, rather than at wherever the read would fail.
    if (size > reader.remaining())
        return Error{"picture of " + std::to_string(size) + " bytes runs past the stream", sizeOffset};
    FG_TRY(out.data, reader.bytes(size));
    // The trailing parts are optional. A stream that ends right after the picture, or inside the
    // reserved bytes, still succeeds with tocEntryCount left at 0.
    if (reader.remaining() < kReserved2Size) return out;
    FG_CHECK(reader.skip(kReserved2Size));
    if (reader.remaining() < kTocSize) return out;
    FG_TRY(std::uint32_t signature, reader.u32());
    // Any other signature leaves tocEntryCount at 0. The entries that follow are never read.
    if (signature == kTocSignature) {
        FG_TRY(out.tocEntryCount, reader.u32());
    }
    return out;
}

std::size_t OlePresentationStream::wireSize() const {
    // Example: an empty device and a 100-byte picture give ansiSize + 4 + 0 + 28 + 100 + 18 + 8.
    return clipboardFormat.ansiSize() + kTargetDeviceSizeField + targetDevice.size() + kDescriptionFields +
           data.size() + kReserved2Size + kTocSize;
}

ByteVector OlePresentationStream::write() const {
    ByteWriter writer(wireSize());
    clipboardFormat.writeAnsi(writer);
    // This writes back the self-counting form, so an empty targetDevice is stored as 4.
    writer.u32(static_cast<std::uint32_t>(kNoTargetDevice + targetDevice.size())).bytes(targetDevice);
    writer.u32(aspect).i32(lindex).u32(advf).u32(0).u32(width).u32(height);
    writer.u32(static_cast<std::uint32_t>(data.size())).bytes(data);
    // The table of contents is always written with a count of 0, whatever tocEntryCount holds.
    writer.zeros(kReserved2Size).u32(kTocSignature).u32(0);
    return std::move(writer).finish();
}

}  // namespace fg::formats::ole
