/*
 * Reads and writes the header that stands before a placeable metafile. Reading checks the key,
 * then the checksum, then the box and the inch value, and hands back the rest of the file as a
 * view. Writing emits the first twenty bytes, XORs them into the checksum, and appends the
 * metafile unchanged.
 */
#include "formats/wmf/PlaceableHeader.h"

namespace fg::formats::wmf {
namespace {

// The checksum is the XOR of the ten words before it.
constexpr std::size_t kChecksummedWords = 10;

// Reads without checking, so the caller must pass at least 20 bytes; both callers do.
std::uint16_t checksum(Bytes header) {
    ByteReader reader(header);
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < kChecksummedWords; ++i) sum ^= *reader.u16();
    return sum;
}

}  // namespace

bool looksLikePlaceableMetafile(Bytes file) {
    ByteReader reader(file);
    auto key = reader.u32();
    // Fewer than four bytes count as not placeable rather than as a failure.
    return key.ok() && *key == kPlaceableKey;
}

Result<PlaceableMetafile> readPlaceableMetafile(Bytes file) {
    ByteReader reader(file);
    // A file shorter than 22 bytes fails here, before any field is examined.
    FG_TRY(Bytes headerBytes, reader.bytes(kPlaceableHeaderSize));
    ByteReader header(headerBytes);
    FG_TRY(std::uint32_t key, header.u32());
    if (key != kPlaceableKey) return Error{"not a placeable metafile", 0};
    FG_CHECK(header.skip(2));  // HWmf
    PlaceableMetafile result;
    FG_TRY(result.header.left, header.i16());
    FG_TRY(result.header.top, header.i16());
    FG_TRY(result.header.right, header.i16());
    FG_TRY(result.header.bottom, header.i16());
    FG_TRY(result.header.inch, header.u16());
    FG_CHECK(header.skip(4));  // Reserved
    FG_TRY(std::uint16_t stored, header.u16());
    // Each error offset points at the field at fault within the header.
    if (stored != checksum(headerBytes)) return Error{"placeable header checksum mismatch", kPlaceableChecksumAt};
    if (result.header.right <= result.header.left || result.header.bottom <= result.header.top)
        return Error{"empty placeable bounding box", kPlaceableBoxAt};
    if (result.header.inch == 0) return Error{"placeable header has zero units per inch", kPlaceableInchAt};
    FG_TRY(result.metafile, reader.bytes(reader.remaining()));
    return result;
}

ByteVector writePlaceableMetafile(const PlaceableHeader& header, Bytes metafile) {
    ByteWriter out(kPlaceableHeaderSize + metafile.size());
    out.u32(kPlaceableKey)  // Key
        .u16(0)             // HWmf
        .i16(header.left)
        .i16(header.top)
        .i16(header.right)
        .i16(header.bottom)
        .u16(header.inch)
        .u32(0);  // Reserved
    // At this point the buffer holds exactly the 20 checksummed bytes.
    out.u16(checksum(out.buffer()));
    out.bytes(metafile);
    return std::move(out).finish();
}

}  // namespace fg::formats::wmf
