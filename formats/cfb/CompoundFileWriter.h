#pragma once
// Writes a version 3 compound file with a flat root storage: 512-byte
// sectors, 64-byte mini sectors, the DIFAT in the header only. The whole
// layout is computed first, then written into a buffer of exactly that size.
//
// Sectors are laid out in this order: the FAT, the directory, the mini FAT,
// the mini stream, then every stream of 4,096 bytes or more in directory
// order, each in consecutive sectors. No sector is free: the FAT has just as
// many sectors as the file needs, and its entries past the file's end are
// FREESECT.

#include "formats/cfb/ClassId.h"
#include "formats/cfb/FileTime.h"
#include "formats/core/ByteWriter.h"

#include <string>
#include <variant>
#include <vector>

namespace fg::formats::cfb {

// A stream directly below the root; its bytes are viewed, not copied.
struct StreamItem {
    std::u16string name;
    Bytes data;
};

// An unallocated directory entry; it may keep a name left over from a
// stream that was removed, as files written by other programs do.
struct FreeItem {
    std::u16string leftoverName;
};

using DirectoryItem = std::variant<StreamItem, FreeItem>;

struct CompoundFileContents {
    ClassId rootClsid;
    FileTime rootModifiedTime;
    // Directory entries 1, 2, ... in this order; entry 0 is the root. The
    // directory is padded with empty entries to whole sectors.
    std::vector<DirectoryItem> entries;
};

struct CompoundFileLayout {
    std::uint32_t fatSectors = 0;
    std::uint32_t directorySectors = 0;
    std::uint32_t directoryEntries = 0;  // with the padding
    std::uint32_t miniFatSectors = 0;
    std::uint32_t miniStreamSectors = 0;
    std::uint32_t miniStreamSize = 0;  // whole mini sectors
    std::uint32_t sectorCount = 0;     // after the header
    std::size_t fileSize = 0;
    // Per directory entry: the first sector (or mini sector, for a stream in
    // the mini stream), ENDOFCHAIN for an empty stream, 0 for a free entry.
    std::vector<std::uint32_t> startingSectors;
};

// Fails for a name that is empty, longer than 31 characters, holds one of
// / \ : ! or repeats another stream's name; for a stream over 2 GB; and
// for a file that would need more than 109 FAT sectors (about 7 MB).
Made<CompoundFileLayout> planCompoundFile(const CompoundFileContents& contents);
Made<ByteVector> writeCompoundFile(const CompoundFileContents& contents);

}  // namespace fg::formats::cfb
