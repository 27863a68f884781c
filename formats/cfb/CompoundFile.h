#pragma once
// Reads a compound file (version 3 or 4) held in memory. open() validates
// the whole structure once: header, FAT, DIFAT, directory tree, mini FAT and
// every stream's chain; after that every stream can be read without further
// surprises. The file's bytes are viewed, not copied: they must outlive the
// CompoundFile.

#include "formats/cfb/CompoundFileHeader.h"
#include "formats/cfb/DirectoryEntry.h"
#include "formats/core/ByteWriter.h"

#include <vector>

namespace fg::formats::cfb {

class CompoundFile {
public:
    static Result<CompoundFile> open(Bytes file);

    Bytes bytes() const { return file_; }
    const CompoundFileHeader& header() const { return header_; }
    std::size_t sectorSize() const { return header_.sectorSize(); }
    // Sectors after the header, a partial last sector counted.
    std::uint32_t sectorCount() const { return sectorCount_; }
    const std::vector<std::uint32_t>& fat() const { return fat_; }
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
    class Validator;

    bool reached(const DirectoryEntry& entry) const;
    Bytes sector(std::uint32_t id) const;

    Bytes file_;
    CompoundFileHeader header_;
    std::uint32_t sectorCount_ = 0;
    std::vector<std::uint32_t> fat_;
    std::vector<std::uint32_t> miniFat_;
    std::uint32_t directorySectorCount_ = 0;
    std::vector<DirectoryEntry> entries_;
    std::vector<std::uint32_t> parents_;          // NOSTREAM where the tree does not reach
    std::vector<std::uint32_t> miniStreamSectors_;  // the root's chain, which holds the mini stream
};

}  // namespace fg::formats::cfb
