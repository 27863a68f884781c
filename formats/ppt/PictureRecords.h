#pragma once
// The picture store: one FBSE entry a slot in the drawing group, and the
// picture records of the `Pictures` stream that the entries point into.

#include "formats/ppt/AtomRecord.h"

#include <array>
#include <cstdint>

namespace fg::formats::ppt {

// Picture types, as the drawing format numbers them.
enum class BlipType : std::uint8_t { Error = 0, Unknown = 1, Emf = 2, Wmf = 3, Pict = 4, Jpeg = 5, Png = 6, Dib = 7 };

using BlipUid = std::array<std::byte, 16>;

// A stable identifier of a picture's bytes (128 bits of two FNV-1a hashes),
// so that equal pictures get equal ids and two builds the same bytes.
BlipUid blipUid(Bytes data);

struct OfficeArtFBSE {
    static constexpr RecordType kType = RecordType::OfficeArtFBSE;
    static constexpr std::uint8_t kVersion = 2;
    static constexpr std::size_t kWireSize = 36;
    static constexpr std::uint16_t kTag = 0x00FF;

    BlipType btWin32 = BlipType::Error;  // also the instance; Error: an empty slot
    BlipType btMacOS = BlipType::Error;
    BlipUid rgbUid{};
    std::uint16_t tag = kTag;
    std::uint32_t size = 0;     // of the picture record in `Pictures`
    std::uint32_t cRef = 0;     // shapes that use the picture
    std::uint32_t foDelay = 0;  // offset of the picture record in `Pictures`

    std::uint16_t instance() const { return static_cast<std::uint16_t>(btWin32); }
    void write(ByteWriter& out) const;
    static Result<OfficeArtFBSE> read(ByteReader& in);
    friend bool operator==(const OfficeArtFBSE&, const OfficeArtFBSE&) = default;
};

// The header before a compressed metafile's data.
struct OfficeArtMetafileHeader {
    static constexpr std::size_t kWireSize = 34;
    static constexpr std::uint8_t kDeflate = 0;
    static constexpr std::uint8_t kNoFilter = 0xFE;

    std::uint32_t cbSize = 0;  // uncompressed
    std::int32_t boundsLeft = 0;
    std::int32_t boundsTop = 0;
    std::int32_t boundsRight = 0;
    std::int32_t boundsBottom = 0;
    std::int32_t sizeX = 0;  // EMU
    std::int32_t sizeY = 0;
    std::uint32_t cbSave = 0;  // compressed
    std::uint8_t compression = kDeflate;
    std::uint8_t filter = kNoFilter;

    void write(ByteWriter& out) const;
    static Result<OfficeArtMetafileHeader> read(ByteReader& in);
    friend bool operator==(const OfficeArtMetafileHeader&, const OfficeArtMetafileHeader&) = default;
};

// One picture record of the `Pictures` stream: a PNG or JPEG file as it
// stands, or a metafile behind its header, zlib-compressed.
struct OfficeArtBlip {
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::uint16_t kPngInstance = 0x6E0;
    static constexpr std::uint16_t kJpegInstance = 0x46A;
    static constexpr std::uint16_t kWmfInstance = 0x216;
    static constexpr std::uint8_t kTag = 0xFF;

    BlipType type = BlipType::Png;
    BlipUid rgbUid{};
    OfficeArtMetafileHeader metafileHeader;  // metafiles only
    // The file, or the compressed metafile: a view into the bytes it was
    // read from or will be written from, which must outlive it.
    Bytes data;

    RecordType recordType() const;
    std::uint16_t instance() const;
    std::size_t wireSize() const;
    void write(ByteWriter& out) const;
    // The record header gives the type.
    static Result<OfficeArtBlip> read(ByteReader& in, std::uint16_t recordType);
    // The record with its header, straight into a stream.
    void writeRecord(ByteWriter& out) const;
};

}  // namespace fg::formats::ppt
