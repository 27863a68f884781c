#pragma once
// The 22-byte placeable header that stands before a metafile kept as a
// picture file: key, bounding box, units per inch, checksum.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"

#include <cstdint>

namespace fg::formats::wmf {

inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
// Key, HWmf, the box's four coordinates, Inch, Reserved, Checksum.
inline constexpr std::size_t kPlaceableBoxAt = 4 + 2;
inline constexpr std::size_t kPlaceableInchAt = kPlaceableBoxAt + 4 * 2;
inline constexpr std::size_t kPlaceableChecksumAt = kPlaceableInchAt + 2 + 4;
inline constexpr std::size_t kPlaceableHeaderSize = kPlaceableChecksumAt + 2;
static_assert(kPlaceableHeaderSize == 22);

struct PlaceableHeader {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
    std::uint16_t inch = 1440;  // units of the bounding box per inch
};

struct PlaceableMetafile {
    PlaceableHeader header;
    Bytes metafile;  // the metafile after the header (a view, no copy)
};

// True when the bytes start with the placeable key.
bool looksLikePlaceableMetafile(Bytes file);

// Checks the key, the checksum, a non-empty box and a non-zero inch.
Result<PlaceableMetafile> readPlaceableMetafile(Bytes file);

ByteVector writePlaceableMetafile(const PlaceableHeader& header, Bytes metafile);

}  // namespace fg::formats::wmf
