#pragma once
// The version record of a program file (VS_VERSION_INFO): a tree of nodes,
// each a length, a value length, a type (0 binary, 1 text), a UTF-16 key and
// a value, the nodes aligned to 32 bits. An ELF program has no resource
// section, so the program keeps these bytes as data and publishes the
// strings through its desktop entry.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"

#include <string>
#include <utility>
#include <vector>

namespace fg::formats {

struct VS_FIXEDFILEINFO {
    static constexpr std::uint32_t kSignature = 0xFEEF04BD;
    static constexpr std::uint32_t kStructVersion = 0x00010000;
    static constexpr std::uint32_t VOS__WINDOWS32 = 0x00000004;
    static constexpr std::uint32_t VFT_APP = 0x00000001;
    static constexpr std::size_t kSize = 52;

    std::uint32_t fileVersionMS = 0, fileVersionLS = 0;
    std::uint32_t productVersionMS = 0, productVersionLS = 0;
    std::uint32_t fileFlagsMask = 0, fileFlags = 0;
    std::uint32_t fileOS = VOS__WINDOWS32;
    std::uint32_t fileType = VFT_APP;
    std::uint32_t fileSubtype = 0;
    std::uint32_t fileDateMS = 0, fileDateLS = 0;

    friend bool operator==(const VS_FIXEDFILEINFO&, const VS_FIXEDFILEINFO&) = default;
};
// The signature and structure version, then the fields above as stored.
static_assert(VS_FIXEDFILEINFO::kSize == 2 * sizeof(std::uint32_t) + sizeof(VS_FIXEDFILEINFO));

struct VersionInfo {
    VS_FIXEDFILEINFO fixed;
    std::u16string stringTable;  // e.g. u"040904B0": language and code page in hexadecimal
    std::vector<std::pair<std::u16string, std::u16string>> strings;  // in stored order
    std::vector<std::uint32_t> translations;  // language in the low word, code page in the high word

    friend bool operator==(const VersionInfo&, const VersionInfo&) = default;
};

// Fails when the strings make the record longer than its 16-bit length.
Made<ByteVector> writeVersionInfo(const VersionInfo& info);
Result<VersionInfo> readVersionInfo(Bytes stored);

}  // namespace fg::formats
