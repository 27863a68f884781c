#pragma once
// Sector ids, entry ids and fixed sizes of the compound file format, spelled
// as the format spells them.

#include <cstdint>

namespace fg::formats::cfb {

inline constexpr std::uint32_t MAXREGSECT = 0xFFFFFFFA;
inline constexpr std::uint32_t DIFSECT = 0xFFFFFFFC;
inline constexpr std::uint32_t FATSECT = 0xFFFFFFFD;
inline constexpr std::uint32_t ENDOFCHAIN = 0xFFFFFFFE;
inline constexpr std::uint32_t FREESECT = 0xFFFFFFFF;

inline constexpr std::uint32_t MAXREGSID = 0xFFFFFFFA;
inline constexpr std::uint32_t NOSTREAM = 0xFFFFFFFF;

inline constexpr std::uint16_t kMajorVersion3 = 3;
inline constexpr std::uint16_t kMajorVersion4 = 4;
inline constexpr std::uint16_t kMinorVersion = 0x003E;
inline constexpr std::uint16_t kByteOrderMark = 0xFFFE;
inline constexpr std::uint16_t kSectorShiftVersion3 = 9;
inline constexpr std::uint16_t kSectorShiftVersion4 = 12;
inline constexpr std::uint16_t kMiniSectorShift = 6;
inline constexpr std::uint32_t kMiniStreamCutoffSize = 4096;

inline constexpr std::size_t kHeaderSize = 512;
inline constexpr std::size_t kHeaderDifatEntries = 109;
inline constexpr std::size_t kDirectoryEntrySize = 128;
inline constexpr std::size_t kMiniSectorSize = std::size_t{1} << kMiniSectorShift;
inline constexpr std::size_t kMaxNameLengthBytes = 64;  // 31 characters and the terminating NUL
// The name, its length, type, colour, three sibling and child ids, the class
// id, state bits, two times, the starting sector and the stream size.
static_assert(kDirectoryEntrySize == kMaxNameLengthBytes + 2 + 1 + 1 + 3 * 4 + 16 + 4 + 2 * 8 + 4 + 8);

}  // namespace fg::formats::cfb
