#pragma once
// The compound file header: the first 512 bytes of the file, fields named as
// the format names them.

#include "formats/cfb/CfbConstants.h"
#include "formats/cfb/ClassId.h"

#include <array>

namespace fg::formats::cfb {

struct CompoundFileHeader {
    ClassId headerClsid;
    std::uint16_t minorVersion = kMinorVersion;
    std::uint16_t majorVersion = kMajorVersion3;
    std::uint16_t sectorShift = kSectorShiftVersion3;
    std::uint16_t miniSectorShift = kMiniSectorShift;
    std::uint32_t numberOfDirectorySectors = 0;
    std::uint32_t numberOfFatSectors = 0;
    std::uint32_t firstDirectorySectorLocation = ENDOFCHAIN;
    std::uint32_t transactionSignatureNumber = 0;
    std::uint32_t miniStreamCutoffSize = kMiniStreamCutoffSize;
    std::uint32_t firstMiniFatSectorLocation = ENDOFCHAIN;
    std::uint32_t numberOfMiniFatSectors = 0;
    std::uint32_t firstDifatSectorLocation = ENDOFCHAIN;
    std::uint32_t numberOfDifatSectors = 0;
    std::array<std::uint32_t, kHeaderDifatEntries> difat{};

    std::size_t sectorSize() const { return std::size_t{1} << sectorShift; }

    // Reads and validates the 512 header bytes: signature, byte order,
    // version, sector shifts and mini stream cutoff.
    static Result<CompoundFileHeader> read(ByteReader& reader);
    void write(ByteWriter& writer) const;
};

}  // namespace fg::formats::cfb
