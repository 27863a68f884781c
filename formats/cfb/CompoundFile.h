#pragma once
// Reads a compound file (version 3 or 4) held in memory. The file's bytes are
// viewed, not copied: they must outlive the CompoundFile.
//
// open() checks what every reader needs and nothing that grows with the
// large streams: the header, where the FAT lies, the directory and its tree,
// the mini FAT, the mini stream and the chains of the streams kept in it.
// The chain of a stream kept in regular sectors is checked when the stream
// is read; validate() checks all of them at once, including that no sector
// serves two chains. So opening a document to read its small streams costs
// the same whatever the size of its large ones.

#include "formats/cfb/CompoundFileHeader.h"
#include "formats/cfb/DirectoryEntry.h"
#include "formats/core/ByteWriter.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace fg::formats::cfb {

class CompoundFile {
public:
    static Result<CompoundFile> open(Bytes file);

    // Walks the chain of every stream of the tree: cycles, sectors past the
    // file or at special ids, chains shorter than their streams, and sectors
    // reached from two chains are all errors.
    Status validate() const;

    Bytes bytes() const { return file_; }
    const CompoundFileHeader& header() const { return header_; }
    std::size_t sectorSize() const { return header_.sectorSize(); }
    // Sectors after the header, a partial last sector counted.
    std::uint32_t sectorCount() const { return sectorCount_; }
    // The FAT is read from the file on demand; entries past its end fail.
    std::uint32_t fatEntryCount() const;
    Result<std::uint32_t> fatEntry(std::uint32_t sector) const;
    const std::vector<std::uint32_t>& miniFat() const { return miniFat_; }
    std::uint32_t directorySectorCount() const { return directorySectorCount_; }
    // Every entry of the directory, allocated or free, in directory order.
    const std::vector<DirectoryEntry>& entries() const { return entries_; }
    const DirectoryEntry& root() const { return entries_.front(); }

    // The storage that holds an entry of the tree; nullptr for the root and
    // for entries that the tree does not reach.
    const DirectoryEntry* parent(const DirectoryEntry& entry) const;
    // The entries directly below a storage, in directory order.
    std::vector<const DirectoryEntry*> children(const DirectoryEntry& storage) const;
    // The entry of that name directly below a storage (names compare without
    // regard to case, as siblings are ordered); nullptr if there is none.
    const DirectoryEntry* findChild(const DirectoryEntry& storage, std::u16string_view name) const;
    // The entry of that name directly below the root.
    const DirectoryEntry* find(std::u16string_view name) const { return findChild(root(), name); }

    // A copy of a stream's bytes. The entry must be a stream of this file's tree.
    Result<ByteVector> readStream(const DirectoryEntry& stream) const;

private:
    class Opener;
    struct Table;

    using SectorVisit = std::function<Status(std::uint32_t sector, std::size_t linkOffset, Bytes used)>;

    Table fatTable() const;
    Table miniFatTable() const;
    bool reached(const DirectoryEntry& entry) const;
    std::string ownerName(std::uint32_t owner) const;
    std::size_t entryOffset(std::uint32_t id) const;
    // Follows the regular-sector chain of a stream, handing each sector with
    // the bytes of it that the stream uses; fails when the chain is shorter
    // than the stream or its bytes are cut off by the end of the file.
    Status followStreamSectors(const DirectoryEntry& stream, const SectorVisit& visit) const;

    Bytes file_;
    CompoundFileHeader header_;
    std::uint32_t sectorCount_ = 0;
    std::vector<std::uint32_t> fatSectors_;        // where the FAT lies, from the DIFAT
    std::unordered_map<std::uint32_t, std::uint32_t> structureOwners_;  // FAT, DIFAT, directory, mini FAT, mini stream
    std::vector<std::uint32_t> miniFatSectors_;
    std::vector<std::uint32_t> miniFat_;
    std::uint32_t directorySectorCount_ = 0;
    std::vector<std::uint32_t> directorySectors_;
    std::vector<DirectoryEntry> entries_;
    std::vector<std::uint32_t> parents_;            // NOSTREAM where the tree does not reach
    std::vector<std::vector<std::uint32_t>> children_;  // per storage, its entries in directory order
    std::vector<std::uint32_t> miniStreamSectors_;  // the root's chain, which holds the mini stream
    std::size_t miniSectorCount_ = 0;
};

}  // namespace fg::formats::cfb
