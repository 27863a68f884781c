#pragma once
// One 128-byte directory entry of a compound file, fields named as the
// format names them.

#include "formats/cfb/CfbConstants.h"
#include "formats/cfb/ClassId.h"
#include "formats/cfb/FileTime.h"

#include <string>
#include <string_view>

namespace fg::formats::cfb {

enum class ObjectType : std::uint8_t { Unallocated = 0, Storage = 1, Stream = 2, RootStorage = 5 };
enum class ColorFlag : std::uint8_t { Red = 0, Black = 1 };

struct DirectoryEntry {
    std::uint32_t id = NOSTREAM;  // the entry's place in the directory
    std::u16string name;
    ObjectType objectType = ObjectType::Unallocated;
    ColorFlag colorFlag = ColorFlag::Red;
    std::uint32_t leftSiblingId = NOSTREAM;
    std::uint32_t rightSiblingId = NOSTREAM;
    std::uint32_t childId = NOSTREAM;
    ClassId clsid;
    std::uint32_t stateBits = 0;
    FileTime creationTime;
    FileTime modifiedTime;
    std::uint32_t startingSectorLocation = 0;
    std::uint64_t streamSize = 0;

    bool isStream() const { return objectType == ObjectType::Stream; }
    bool isStorage() const { return objectType == ObjectType::Storage || objectType == ObjectType::RootStorage; }

    // Reads one entry. An allocated entry must have a valid name length
    // (even, at most 64 bytes with the NUL) and a known object type; a free
    // entry's name is kept when its length is valid and dropped otherwise.
    // In a version 3 file the upper half of the stream size is ignored.
    static Result<DirectoryEntry> read(ByteReader& reader, std::uint32_t id, std::uint16_t majorVersion);
    // Writes the entry; the name must already be valid (at most 31 characters).
    // Fails on a name longer than the entry holds (31 characters).
    Done write(ByteWriter& writer) const;
};

// The order of names among siblings: a shorter name first, then character
// by character after conversion to upper case. Returns <0, 0 or >0.
int compareDirectoryNames(std::u16string_view a, std::u16string_view b);

// A name for messages: UTF-8, control characters written as \N.
std::string displayName(std::u16string_view name);

}  // namespace fg::formats::cfb
