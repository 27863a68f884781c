#pragma once
// A property-set stream (document properties): a header, then one or more
// sections, each a table of property ids and offsets followed by typed
// values. Strings are given already in the section's code page.

#include "formats/cfb/ClassId.h"
#include "formats/cfb/FileTime.h"
#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace fg::formats::ole {

inline constexpr cfb::ClassId FMTID_SummaryInformation =
    cfb::ClassId::fromFields(0xF29F85E0, 0x4FF9, 0x1068, {0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9});
inline constexpr cfb::ClassId FMTID_DocSummaryInformation =
    cfb::ClassId::fromFields(0xD5CDD502, 0x2E9C, 0x101B, {0x93, 0x97, 0x08, 0x00, 0x2B, 0x2C, 0xF9, 0xAE});
// The user-defined properties, the second section of the document summary.
inline constexpr cfb::ClassId FMTID_UserDefinedProperties =
    cfb::ClassId::fromFields(0xD5CDD505, 0x2E9C, 0x101B, {0x93, 0x97, 0x08, 0x00, 0x2B, 0x2C, 0xF9, 0xAE});

// Property types, named as the property-set format names them.
enum class PropertyType : std::uint16_t {
    VT_I2 = 0x0002,
    VT_I4 = 0x0003,
    VT_BOOL = 0x000B,
    VT_VARIANT = 0x000C,
    VT_LPSTR = 0x001E,
    VT_LPWSTR = 0x001F,
    VT_FILETIME = 0x0040,
    VT_BLOB = 0x0041,
    VT_CF = 0x0047,
    VT_VECTOR = 0x1000,
};

// One element of a vector of variants: a string or a 32-bit integer.
using VariantValue = std::variant<std::string, std::int32_t>;

// Clipboard data (VT_CF): a format tag, then the data in that format.
struct ClipboardData {
    static constexpr std::int32_t kWindowsFormat = -1;  // a Windows clipboard format number follows
    std::int32_t format = kWindowsFormat;
    ByteVector data;
};

// Bytes whose meaning the property's name gives (VT_BLOB).
struct Blob {
    ByteVector data;
};

// The names of a section's user-defined properties: property id 0, stored
// without a type.
struct Dictionary {
    struct Entry {
        std::uint32_t id = 0;
        std::string name;  // in the section's code page
    };
    std::vector<Entry> entries;
};

// VT_I2, VT_I4, VT_BOOL, VT_LPSTR, VT_FILETIME, a vector of VT_LPSTR, a
// vector of VT_VARIANT, VT_CF, VT_BLOB, and the dictionary.
using PropertyValue = std::variant<std::int16_t, std::int32_t, bool, std::string, cfb::FileTime,
                                   std::vector<std::string>, std::vector<VariantValue>, ClipboardData, Blob,
                                   Dictionary>;

struct Property {
    std::uint32_t id = 0;
    PropertyValue value;
};

struct PropertySection {
    cfb::ClassId fmtid;
    std::vector<Property> properties;
};

class PropertySet {
public:
    static constexpr std::uint16_t kByteOrder = 0xFFFE;
    static constexpr std::uint32_t kSystemIdentifier = 0x00020005;  // Win32, version 5.0
    static constexpr std::uint32_t PID_DICTIONARY = 0;
    static constexpr std::uint32_t PID_CODEPAGE = 1;
    // Header (byte order, version, system id, class id, count) and one
    // (FMTID, offset) pair a section.
    static constexpr std::size_t kHeaderSize = 28;
    static constexpr std::size_t kSectionEntrySize = 20;

    void addSection(PropertySection section) { sections_.push_back(std::move(section)); }
    // The encoded size of one section alone, with its size and count.
    static std::size_t sectionSize(const PropertySection& section);
    // Fails when the stream would exceed 4 GiB.
    Result<ByteVector> encode() const;

private:
    std::vector<PropertySection> sections_;
};

}  // namespace fg::formats::ole
