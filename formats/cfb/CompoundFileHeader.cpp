/*
 * Reads the header fields in the order they lie in the file and rejects any value that a version 3
 * or 4 reader cannot handle, with each error's offset pointing at the field that broke the rule.
 * The byte order mark and the reserved bytes are checked or skipped but not stored, so write emits
 * them from constants: the mark as kByteOrderMark, the reserved bytes as zeros.
 */
#include "formats/cfb/CompoundFileHeader.h"

namespace fg::formats::cfb {
namespace {

constexpr std::array<std::byte, 8> kHeaderSignature = {std::byte{0xD0}, std::byte{0xCF}, std::byte{0x11},
                                                       std::byte{0xE0}, std::byte{0xA1}, std::byte{0xB1},
                                                       std::byte{0x1A}, std::byte{0xE1}};
constexpr std::size_t kReservedBytes = 6;

}  // namespace

Result<CompoundFileHeader> CompoundFileHeader::read(ByteReader& reader) {
    CompoundFileHeader h;
    FG_CHECK(reader.expect(kHeaderSignature, "the compound file signature"));
    FG_TRY(h.headerClsid, ClassId::read(reader));
    FG_TRY(h.minorVersion, reader.u16());
    // The offset is taken before the read so that the error points at the version field's first
    // byte rather than past it.
    std::size_t versionOffset = reader.absoluteOffset();
    FG_TRY(h.majorVersion, reader.u16());
    if (h.majorVersion != kMajorVersion3 && h.majorVersion != kMajorVersion4)
        return Error{"major version " + std::to_string(h.majorVersion) + " is neither 3 nor 4", versionOffset};
    FG_TRY(std::uint16_t byteOrder, reader.u16());
    if (byteOrder != kByteOrderMark) return reader.fail("byte order mark is not 0xFFFE");
    // The mini sector shift follows the sector shift directly, so its error offset is this offset
    // plus 2.
    std::size_t shiftOffset = reader.absoluteOffset();
    FG_TRY(h.sectorShift, reader.u16());
    // Each major version allows exactly one sector shift. A matching version and shift are both
    // required, and reading a valid version does not bring a default shift with it.
    std::uint16_t expectedShift = h.majorVersion == kMajorVersion3 ? kSectorShiftVersion3 : kSectorShiftVersion4;
    if (h.sectorShift != expectedShift)
        return Error{"sector shift " + std::to_string(h.sectorShift) + " in a version " +
                         std::to_string(h.majorVersion) + " file (needs " + std::to_string(expectedShift) + ")",
                     shiftOffset};
    FG_TRY(h.miniSectorShift, reader.u16());
    if (h.miniSectorShift != kMiniSectorShift)
        return Error{"mini sector shift " + std::to_string(h.miniSectorShift) + " (needs 6)", shiftOffset + 2};
    FG_CHECK(reader.skip(kReservedBytes));
    FG_TRY(h.numberOfDirectorySectors, reader.u32());
    FG_TRY(h.numberOfFatSectors, reader.u32());
    FG_TRY(h.firstDirectorySectorLocation, reader.u32());
    FG_TRY(h.transactionSignatureNumber, reader.u32());
    FG_TRY(h.miniStreamCutoffSize, reader.u32());
    if (h.miniStreamCutoffSize != kMiniStreamCutoffSize)
        return Error{"mini stream cutoff " + std::to_string(h.miniStreamCutoffSize) + " (needs 4096)",
                     reader.absoluteOffset() - 4};
    FG_TRY(h.firstMiniFatSectorLocation, reader.u32());
    FG_TRY(h.numberOfMiniFatSectors, reader.u32());
    FG_TRY(h.firstDifatSectorLocation, reader.u32());
    FG_TRY(h.numberOfDifatSectors, reader.u32());
    // All kHeaderDifatEntries slots are read whatever numberOfFatSectors says, so interpreting
    // them is left to the caller.
    for (auto& entry : h.difat) {
        FG_TRY(entry, reader.u32());
    }
    return h;
}

// Writes the fields in the same order read takes them but checks nothing, so a header built by
// hand can be written with values that read would reject.
void CompoundFileHeader::write(ByteWriter& writer) const {
    writer.bytes(kHeaderSignature);
    headerClsid.write(writer);
    writer.u16(minorVersion).u16(majorVersion).u16(kByteOrderMark).u16(sectorShift).u16(miniSectorShift);
    writer.zeros(kReservedBytes);
    writer.u32(numberOfDirectorySectors).u32(numberOfFatSectors).u32(firstDirectorySectorLocation);
    writer.u32(transactionSignatureNumber).u32(miniStreamCutoffSize);
    writer.u32(firstMiniFatSectorLocation).u32(numberOfMiniFatSectors);
    writer.u32(firstDifatSectorLocation).u32(numberOfDifatSectors);
    for (std::uint32_t entry : difat) writer.u32(entry);
}

}  // namespace fg::formats::cfb
