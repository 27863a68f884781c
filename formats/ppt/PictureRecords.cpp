/*
 * Builds picture ids and serializes picture-store entries and picture records. blipUid derives a
 * 16-byte id from the picture's bytes. OfficeArtFBSE describes a store slot. OfficeArtBlip chooses
 * its record type, instance and layout from the picture type, putting a metafile header before
 * metafile data and a single tag byte before PNG or JPEG data.
 */
#include "formats/ppt/PictureRecords.h"

namespace fg::formats::ppt {
namespace {

// 64-bit FNV-1a with the given seed as its starting value: each byte is XORed in, then the hash is
// multiplied by the FNV prime.
std::uint64_t fnv1a(Bytes data, std::uint64_t seed) {
    std::uint64_t hash = seed;
    for (std::byte b : data) {
        hash ^= static_cast<std::uint8_t>(b);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

bool isMetafile(BlipType type) { return type == BlipType::Wmf || type == BlipType::Emf; }

}  // namespace

BlipUid blipUid(Bytes data) {
    // Two hashes of the same data with different seeds fill the two halves of the 128-bit id.
    const std::uint64_t halves[2] = {fnv1a(data, 0xCBF29CE484222325ull), fnv1a(data, 0x84222325CBF29CE4ull)};
    BlipUid uid{};
    // Byte i comes from hash i / 8, low byte first; for example, byte 9 is bits 8 to 15 of the
    // second hash.
    for (std::size_t i = 0; i < uid.size(); ++i) uid[i] = std::byte(halves[i / 8] >> (8 * (i % 8)) & 0xFF);
    return uid;
}

void OfficeArtFBSE::write(ByteWriter& out) const {
    out.u8(static_cast<std::uint8_t>(btWin32)).u8(static_cast<std::uint8_t>(btMacOS)).bytes(rgbUid);
    out.u16(tag).u32(size).u32(cRef).u32(foDelay);
    // The name length is always written as 0, matching the reader, which refuses named entries.
    out.u8(0 /* unused1 */).u8(0 /* cbName */).u8(0 /* unused2 */).u8(0 /* unused3 */);
}

Result<OfficeArtFBSE> OfficeArtFBSE::read(ByteReader& in) {
    OfficeArtFBSE a;
    FG_TRY(std::uint8_t win32, in.u8());
    FG_TRY(std::uint8_t macOS, in.u8());
    a.btWin32 = static_cast<BlipType>(win32);
    a.btMacOS = static_cast<BlipType>(macOS);
    FG_TRY(Bytes uid, in.bytes(a.rgbUid.size()));
    std::copy(uid.begin(), uid.end(), a.rgbUid.begin());
    FG_TRY(a.tag, in.u16());
    FG_TRY(a.size, in.u32());
    FG_TRY(a.cRef, in.u32());
    FG_TRY(a.foDelay, in.u32());
    // Skips the first unused byte and, after cbName, the two after it, without checking their
    // values.
    FG_CHECK(in.skip(1));
    FG_TRY(std::uint8_t cbName, in.u8());
    FG_CHECK(in.skip(2));
    if (cbName != 0) return in.fail("named picture entries are not written here");
    return a;
}

void OfficeArtMetafileHeader::write(ByteWriter& out) const {
    out.u32(cbSize).i32(boundsLeft).i32(boundsTop).i32(boundsRight).i32(boundsBottom);
    out.i32(sizeX).i32(sizeY).u32(cbSave).u8(compression).u8(filter);
}

Result<OfficeArtMetafileHeader> OfficeArtMetafileHeader::read(ByteReader& in) {
    OfficeArtMetafileHeader a;
    FG_TRY(a.cbSize, in.u32());
    FG_TRY(a.boundsLeft, in.i32());
    FG_TRY(a.boundsTop, in.i32());
    FG_TRY(a.boundsRight, in.i32());
    FG_TRY(a.boundsBottom, in.i32());
    FG_TRY(a.sizeX, in.i32());
    FG_TRY(a.sizeY, in.i32());
    FG_TRY(a.cbSave, in.u32());
    FG_TRY(a.compression, in.u8());
    FG_TRY(a.filter, in.u8());
    return a;
}

// Only Jpeg and Wmf get their own record type; every other type, Emf included, maps to the PNG
// record, and instance() follows the same split.
RecordType OfficeArtBlip::recordType() const {
    switch (type) {
        case BlipType::Jpeg: return RecordType::OfficeArtBlipJPEG;
        case BlipType::Wmf: return RecordType::OfficeArtBlipWMF;
        default: return RecordType::OfficeArtBlipPNG;
    }
}

std::uint16_t OfficeArtBlip::instance() const {
    switch (type) {
        case BlipType::Jpeg: return kJpegInstance;
        case BlipType::Wmf: return kWmfInstance;
        default: return kPngInstance;
    }
}

std::size_t OfficeArtBlip::wireSize() const {
    // The uid, then either the metafile header or one tag byte, then the data; a 1,000-byte PNG
    // gives 16 + 1 + 1000 = 1017.
    return rgbUid.size() + (isMetafile(type) ? OfficeArtMetafileHeader::kWireSize : 1) + data.size();
}

void OfficeArtBlip::write(ByteWriter& out) const {
    out.bytes(rgbUid);
    if (isMetafile(type))
        metafileHeader.write(out);
    else
        out.u8(kTag);
    out.bytes(data);
}

// The type is chosen by the caller's record type because the body itself doesn't name it; any
// other type fails before any bytes are read.
Result<OfficeArtBlip> OfficeArtBlip::read(ByteReader& in, std::uint16_t recordType) {
    OfficeArtBlip a;
    if (recordType == static_cast<std::uint16_t>(RecordType::OfficeArtBlipPNG))
        a.type = BlipType::Png;
    else if (recordType == static_cast<std::uint16_t>(RecordType::OfficeArtBlipJPEG))
        a.type = BlipType::Jpeg;
    else if (recordType == static_cast<std::uint16_t>(RecordType::OfficeArtBlipWMF))
        a.type = BlipType::Wmf;
    else
        return in.fail("not a PNG, JPEG or WMF picture record");
    FG_TRY(Bytes uid, in.bytes(a.rgbUid.size()));
    std::copy(uid.begin(), uid.end(), a.rgbUid.begin());
    if (isMetafile(a.type)) {
        FG_TRY(a.metafileHeader, OfficeArtMetafileHeader::read(in));
    } else {
        // The tag byte is skipped and its value is not checked.
        FG_CHECK(in.skip(1));
    }
    // Takes the rest of the body, so the reader must be limited to this one record.
    FG_TRY(a.data, in.bytes(in.remaining()));
    return a;
}

void OfficeArtBlip::writeRecord(ByteWriter& out) const {
    // Builds the header from the same instance, type and wireSize that write follows, so the
    // header's length matches the body; the size is cast to 32 bits.
    RecordHeader{kVersion, instance(), static_cast<std::uint16_t>(recordType()), static_cast<std::uint32_t>(wireSize())}
        .write(out);
    write(out);
}

}  // namespace fg::formats::ppt
