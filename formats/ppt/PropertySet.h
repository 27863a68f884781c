#pragma once
// A property-set stream (document summary properties): a header, then one
// or more sections, each a table of property ids and offsets followed by
// typed values. Strings are given already in the section's code page.

#include "formats/core/ByteWriter.h"
#include "formats/ppt/Guid.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace fg::formats::ppt {

inline constexpr Guid FMTID_SummaryInformation{0xF29F85E0, 0x4FF9, 0x1068, {0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9}};
inline constexpr Guid FMTID_DocSummaryInformation{0xD5CDD502, 0x2E9C, 0x101B, {0x93, 0x97, 0x08, 0x00, 0x2B, 0x2C, 0xF9, 0xAE}};

// Property types, named as the property-set format names them.
enum class PropertyType : std::uint16_t {
    VT_I2 = 0x0002,
    VT_I4 = 0x0003,
    VT_BOOL = 0x000B,
    VT_VARIANT = 0x000C,
    VT_LPSTR = 0x001E,
    VT_FILETIME = 0x0040,
    VT_VECTOR = 0x1000,
};

// 100-nanosecond ticks since 1601-01-01 UTC, or a duration in those ticks.
struct FileTime {
    std::uint64_t ticks = 0;
};

// One element of a vector of variants: a string or a 32-bit integer.
using VariantValue = std::variant<std::string, std::int32_t>;

// VT_I2, VT_I4, VT_BOOL, VT_LPSTR, VT_FILETIME, a vector of VT_LPSTR, a
// vector of VT_VARIANT.
using PropertyValue = std::variant<std::int16_t, std::int32_t, bool, std::string, FileTime,
                                   std::vector<std::string>, std::vector<VariantValue>>;

struct Property {
    std::uint32_t id = 0;
    PropertyValue value;
};

struct PropertySection {
    Guid fmtid;
    std::vector<Property> properties;
};

class PropertySet {
public:
    static constexpr std::uint16_t kByteOrder = 0xFFFE;
    static constexpr std::uint32_t kSystemIdentifier = 0x00020005;  // Win32, version 5.0
    static constexpr std::uint32_t PID_CODEPAGE = 1;

    void addSection(PropertySection section) { sections_.push_back(std::move(section)); }
    ByteVector encode() const;

private:
    std::vector<PropertySection> sections_;
};

}  // namespace fg::formats::ppt
