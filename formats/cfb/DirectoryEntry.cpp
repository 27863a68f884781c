/*
 * Reads and writes single 128-byte directory entries, and supplies the name ordering and the
 * printable names used with them. read takes the fields in file order from a ByteReader and checks
 * the object type before the name length, so an unknown type is reported first. It rebuilds the
 * name from the 64-byte field through a second reader over the same bytes. write emits the same
 * fields in the same order. compareDirectoryNames orders names by length first and then by the
 * case folding in upper, and it is the comparison a sibling tree has to follow.
 */
#include "formats/cfb/DirectoryEntry.h"

#include "formats/core/Cp1251.h"


namespace fg::formats::cfb {
namespace {

// Accepts only the four values of ObjectType; any other byte makes read fail.
bool knownObjectType(std::uint8_t type) {
    return type == static_cast<std::uint8_t>(ObjectType::Unallocated) ||
           type == static_cast<std::uint8_t>(ObjectType::Storage) ||
           type == static_cast<std::uint8_t>(ObjectType::Stream) ||
           type == static_cast<std::uint8_t>(ObjectType::RootStorage);
}

// Upper case for the Latin-1 and Cyrillic letters that names may use; other
// characters compare as they are.
char16_t upper(char16_t c) {
    // Each rule maps a lower-case block onto its capitals: u'a' (0x61) becomes u'A' (0x41), and
    // 0x0430 becomes 0x0410. 0x00F7 is excluded from the Latin-1 range, and the last rule moves
    // 0x0450..0x045F down to 0x0400..0x040F.
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return static_cast<char16_t>(c - 0x20);
    if (c >= 0x0430 && c <= 0x044F) return static_cast<char16_t>(c - 0x20);
    if (c >= 0x0450 && c <= 0x045F) return static_cast<char16_t>(c - 0x50);
    return c;
}

}  // namespace

Result<DirectoryEntry> DirectoryEntry::read(ByteReader& reader, std::uint32_t id, std::uint16_t majorVersion) {
    DirectoryEntry e;
    e.id = id;
    std::size_t start = reader.absoluteOffset();
    // The whole name field is taken as a view first, so the reader stands at offset 64 for the
    // length whatever that length says.
    FG_TRY(Bytes nameBytes, reader.bytes(kMaxNameLengthBytes));
    FG_TRY(std::uint16_t nameLength, reader.u16());
    FG_TRY(std::uint8_t type, reader.u8());
    if (!knownObjectType(type))
        return Error{"directory entry " + std::to_string(id) + " has unknown object type " + std::to_string(type),
                     start + 66};
    e.objectType = static_cast<ObjectType>(type);
    bool allocated = e.objectType != ObjectType::Unallocated;
    bool nameLengthValid = nameLength <= kMaxNameLengthBytes && nameLength % 2 == 0;
    // A free entry with a bad length is not rejected; its name is simply left empty.
    if (allocated && !nameLengthValid)
        return Error{"directory entry " + std::to_string(id) + " has name length " + std::to_string(nameLength) +
                         " (must be even and at most 64 bytes)",
                     start + 64};
    if (nameLengthValid && nameLength >= 2) {
        ByteReader name(nameBytes, start);
        // Reads nameLength/2 - 1 characters and leaves out the terminating NUL, so a length of 10
        // gives four characters.
        for (std::size_t i = 0; i + 1 < nameLength / 2u; ++i) {
            FG_TRY(std::uint16_t c, name.u16());
            e.name.push_back(static_cast<char16_t>(c));
        }
    }
    FG_TRY(std::uint8_t color, reader.u8());
    // Only 0 is red; any other byte is read as black.
    e.colorFlag = color == 0 ? ColorFlag::Red : ColorFlag::Black;
    FG_TRY(e.leftSiblingId, reader.u32());
    FG_TRY(e.rightSiblingId, reader.u32());
    FG_TRY(e.childId, reader.u32());
    FG_TRY(e.clsid, ClassId::read(reader));
    FG_TRY(e.stateBits, reader.u32());
    FG_TRY(e.creationTime.ticks, reader.u64());
    FG_TRY(e.modifiedTime.ticks, reader.u64());
    FG_TRY(e.startingSectorLocation, reader.u32());
    FG_TRY(std::uint64_t size, reader.u64());
    // Some writers of version 3 files leave garbage in the upper half.
    e.streamSize = majorVersion == kMajorVersion3 ? size & 0xFFFFFFFFu : size;
    return e;
}

Done DirectoryEntry::write(ByteWriter& writer) const {
    // The name and its NUL must fit in 64 bytes, so 31 characters is the most. The check runs
    // before anything is written, so a failed call leaves no partial entry in the writer.
    if ((name.size() + 1) * 2 > kMaxNameLengthBytes) return Message("directory entry name longer than 31 characters");
    for (char16_t c : name) writer.u16(c);
    // Pads the rest of the field, which also supplies the terminating NUL of a non-empty name.
    writer.zeros(kMaxNameLengthBytes - name.size() * 2);
    // An empty name is stored with length 0, not 2.
    writer.u16(name.empty() ? 0 : static_cast<std::uint16_t>((name.size() + 1) * 2));
    writer.u8(static_cast<std::uint8_t>(objectType)).u8(static_cast<std::uint8_t>(colorFlag));
    writer.u32(leftSiblingId).u32(rightSiblingId).u32(childId);
    clsid.write(writer);
    writer.u32(stateBits).u64(creationTime.ticks).u64(modifiedTime.ticks);
    writer.u32(startingSectorLocation).u64(streamSize);
    return success();
}

int compareDirectoryNames(std::u16string_view a, std::u16string_view b) {
    // Length decides first, so "ZZ" sorts before "aaa".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char16_t x = upper(a[i]);
        char16_t y = upper(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::string displayName(std::u16string_view name) {
    std::u16string printable;
    for (char16_t c : name) {
        // A character below 0x20 becomes a backslash followed by its decimal value, so 0x05 is
        // shown as a backslash and 5.
        if (c < 0x20) {
            for (char d : "\\" + std::to_string(static_cast<int>(c))) printable.push_back(static_cast<char16_t>(d));
        } else {
            printable.push_back(c);
        }
    }
    return utf16ToUtf8(printable);
}

}  // namespace fg::formats::cfb
