/*
 * Checks and writes the 20-byte \1Ole header: version, flags, link update option, a reserved word
 * and a moniker length that is skipped on read.
 */
#include "formats/ole/OleStream.h"

namespace fg::formats::ole {
namespace {

// The flags follow the 32-bit version.
constexpr std::size_t kFlagsAt = sizeof(std::uint32_t);

}  // namespace

Result<OleStream> OleStream::read(Bytes stream) {
    ByteReader reader(stream);
    FG_TRY(std::uint32_t version, reader.u32());
    // Offset 0 is where the version sits.
    if (version != kVersion) return Error{"\\1Ole version is not 0x02000001", 0};
    OleStream ole;
    FG_TRY(ole.flags, reader.u32());
    if (ole.flags & kLinkedObjectFlag) return Error{"\\1Ole describes a linked object; only embedded ones are hosted", kFlagsAt};
    FG_TRY(ole.linkUpdateOption, reader.u32());
    FG_TRY(std::uint32_t reserved, reader.u32());
    (void)reserved;
    std::size_t monikerOffset = reader.offset();
    FG_TRY(std::uint32_t monikerSize, reader.u32());
    // Comparing with the remaining bytes before skipping means the skip below cannot run out.
    if (monikerSize > reader.remaining())
        return Error{"\\1Ole moniker of " + std::to_string(monikerSize) + " bytes runs past the stream", monikerOffset};
    FG_CHECK(reader.skip(monikerSize));
    return ole;
}

ByteVector OleStream::write() const {
    ByteWriter writer(kEmbeddedSize);
    // The last zero is the moniker length, so the output is five 32-bit words, matching
    // kEmbeddedSize.
    writer.u32(kVersion).u32(flags & ~kLinkedObjectFlag).u32(linkUpdateOption).u32(0).u32(0);
    return std::move(writer).finish();
}

}  // namespace fg::formats::ole
