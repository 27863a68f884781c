#pragma once
// Reads a property-set stream (the summary and document summary streams of
// a compound file): the header, each section's table of property ids and
// offsets, and the typed values. Strings are decoded by the section's code
// page (1200, 1251 or 65001) into UTF-16; a value of a type this reader
// does not decode is kept with its type and no data, since the table gives
// no length to skip by and nothing else depends on it.

#include "formats/cfb/ClassId.h"
#include "formats/ole/PropertySet.h"
#include "formats/core/ByteReader.h"
#include "formats/core/Result.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace fg::formats::ole {

// A stored property type as a number, for comparing with StoredValue::type.
constexpr std::uint16_t typeCode(PropertyType type) { return static_cast<std::uint16_t>(type); }
inline constexpr std::uint16_t VT_EMPTY = 0x0000;

inline constexpr std::uint16_t CP_WINUNICODE = 1200;
inline constexpr std::uint16_t CP_WINDOWS_1251 = 1251;
inline constexpr std::uint16_t CP_UTF8 = 65001;

struct StoredProperty;

// Bytes of a VT_BLOB or VT_CF value, viewed in the stream, with the
// stream offset of their first byte.
struct StoredBlob {
    Bytes bytes;
    std::size_t offset = 0;
};

struct StoredValue {
    // The type as stored, VT_VECTOR bit included.
    std::uint16_t type = VT_EMPTY;
    // Integers and booleans (VT_BOOL: 0 or -1) as integers; FILETIME as its
    // ticks; strings decoded; blobs viewed; vectors element by element.
    std::variant<std::monostate, std::int64_t, std::uint64_t, std::u16string, StoredBlob, std::vector<StoredValue>> data;

    const std::int64_t* integer() const { return std::get_if<std::int64_t>(&data); }
    const std::u16string* text() const { return std::get_if<std::u16string>(&data); }
    const StoredBlob* blob() const { return std::get_if<StoredBlob>(&data); }
    const std::vector<StoredValue>* elements() const { return std::get_if<std::vector<StoredValue>>(&data); }
};

struct StoredProperty {
    std::uint32_t id = 0;
    std::size_t offset = 0;  // of the typed value, in the stream
    StoredValue value;
};

struct StoredSection {
    cfb::ClassId fmtid;
    std::size_t offset = 0;
    std::uint16_t codePage = 0;  // 0: the section names none
    std::vector<StoredProperty> properties;
    // The dictionary (property 0) of a user-defined section: names by id.
    std::vector<std::pair<std::uint32_t, std::u16string>> names;

    const StoredProperty* find(std::uint32_t id) const;
    // The property the dictionary names so, or nullptr.
    const StoredProperty* findNamed(std::u16string_view name) const;
};

struct StoredPropertySet {
    std::uint16_t version = 0;
    std::uint32_t systemIdentifier = 0;
    cfb::ClassId clsid;
    std::vector<StoredSection> sections;

    const StoredSection* section(const cfb::ClassId& fmtid) const;
};

class PropertySetReader {
public:
    static Result<StoredPropertySet> read(Bytes stream);
    // One TypedPropertyValue at the reader, strings in the code page given:
    // for values nested in a blob, such as the hyperlink list's.
    static Result<StoredValue> readTypedValue(ByteReader& in, std::uint16_t codePage);
};

}  // namespace fg::formats::ole
