/*
 * Parses property-set streams into StoredPropertySet. read takes the header and the section list,
 * then calls readSection for each section. readSection bounds a reader to the section's declared
 * size and reads the id/offset table. It then makes a first pass for the code-page property, so
 * that the second pass can decode 8-bit strings and the dictionary with that code page.
 * ValueReader decodes one typed value, recursing one level for vectors; strings become UTF-16 cut
 * at their first NUL, and blobs stay views into the stream. Readers carry absolute stream offsets,
 * so errors and stored offsets point into the whole stream.
 */
#include "formats/ole/PropertySetReader.h"

#include "formats/core/Cp1251.h"
#include "formats/core/Hex.h"

#include <algorithm>

namespace fg::formats::ole {
namespace {

constexpr std::size_t kSectionListEntrySize = 20;  // FMTID and offset
constexpr std::size_t kSectionHeaderSize = 8;      // size and property count
constexpr std::size_t kPropertyEntrySize = 8;      // id and offset
constexpr std::size_t kDictionaryEntryMinimum = 8;  // id and length
constexpr std::size_t kAlignment = 4;
constexpr std::uint16_t kTypeMask = 0x0FFF;

// Types this reader decodes beyond those the property-set writer names.
constexpr std::uint16_t VT_NULL = 0x0001;
constexpr std::uint16_t VT_ERROR = 0x000A;
constexpr std::uint16_t VT_I8 = 0x0014;
constexpr std::uint16_t VT_UI8 = 0x0015;
constexpr std::uint16_t VT_INT = 0x0016;
constexpr std::uint16_t VT_UINT = 0x0017;
constexpr std::uint16_t VT_UI4 = 0x0013;

// Example: a length of 5 needs 3 padding bytes, and a length of 8 needs 0.
std::size_t paddingAfter(std::size_t length) { return (kAlignment - length % kAlignment) % kAlignment; }

// Padding closes each value; a section's last value may end at the
// section's end without it.
Status skipPadding(ByteReader& in, std::size_t length) {
    // Capping the skip at the remaining bytes lets a value that ends exactly at the section end
    // succeed.
    return in.skip(std::min(paddingAfter(length), in.remaining()));
}

std::u16string cutAtNul(std::u16string text) {
    if (std::size_t nul = text.find(u'\0'); nul != std::u16string::npos) text.resize(nul);
    return text;
}

Result<std::u16string> utf16(ByteReader& in, std::size_t characters) {
    // Checking before reserve makes an oversized count fail instead of allocating for it.
    if (characters > in.remaining() / 2) return in.fail("string of " + std::to_string(characters) + " characters runs past its section");
    std::u16string text;
    text.reserve(characters);
    for (std::size_t i = 0; i < characters; ++i) {
        FG_TRY(std::uint16_t c, in.u16());
        text.push_back(static_cast<char16_t>(c));
    }
    // The stored count usually includes a terminating NUL, which is dropped here along with
    // anything after it.
    return cutAtNul(std::move(text));
}

// Decodes 8-bit text (or UTF-16 for code page 1200) up to its first NUL.
Result<std::u16string> decodeCodePage(Bytes bytes, std::uint16_t codePage, std::size_t offset) {
    // A section that names no code page has codePage 0 and falls to default, so any 8-bit string
    // in it fails.
    switch (codePage) {
        case CP_WINDOWS_1251:
            return cutAtNul(decodeCp1251(bytes));
        case CP_UTF8: {
            auto text = utf8ToUtf16({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
            if (!text.ok()) return Error{"string is not UTF-8", offset};
            return cutAtNul(std::move(*text));
        }
        case CP_WINUNICODE: {
            if (bytes.size() % 2 != 0) return Error{"UTF-16 string of an odd byte count", offset};
            // The sub-reader keeps the absolute offset, so errors point into the stream.
            ByteReader chars(bytes, offset);
            return utf16(chars, bytes.size() / 2);
        }
        default:
            return Error{"string in code page " + std::to_string(codePage) + ", which this reader does not decode", offset};
    }
}

// Reads values of one section, whose code page decodes its 8-bit strings.
class ValueReader {
public:
    explicit ValueReader(std::uint16_t codePage) : codePage_(codePage) {}

    // A TypedPropertyValue: type, padding, value. Vectors hold no vectors.
    // Packed: an element of a vector, whose 8-bit string has no padding.
    Result<StoredValue> typed(ByteReader& in, bool topLevel, bool packed = false) const {
        FG_TRY(std::uint16_t type, in.u16());
        // These two skipped bytes are the padding after the type.
        FG_CHECK(in.skip(2));
        if (type & typeCode(PropertyType::VT_VECTOR)) {
            // topLevel is false for elements of a variant vector, so a nested vector is rejected
            // there.
            if (!topLevel) return in.fail("a vector inside a vector");
            return vector(in, type);
        }
        // A string element of a variant vector read in packed mode takes no padding.
        if (type == typeCode(PropertyType::VT_LPSTR) && packed) {
            StoredValue value;
            value.type = type;
            FG_TRY(value.data, codePageString(in, true));
            return value;
        }
        // inVector is false here even for variant elements, so a VT_I2 inside a VT_VARIANT vector
        // still skips its own padding.
        return scalar(in, type, topLevel, false);
    }

    // A VT_LPSTR value in the section's code page. Packed: inside a vector,
    // with no padding after it.
    Result<std::u16string> codePageString(ByteReader& in, bool packed) const {
        FG_TRY(std::uint32_t size, in.u32());
        // The offset is taken after the size field, so decode errors point at the text itself.
        const std::size_t start = in.absoluteOffset();
        FG_TRY(Bytes bytes, in.bytes(size));
        if (!packed) FG_CHECK(skipPadding(in, size));
        return decodeCodePage(bytes, codePage_, start);
    }

private:
    Result<StoredValue> scalar(ByteReader& in, std::uint16_t type, bool topLevel, bool inVector) const {
        StoredValue value;
        value.type = type;
        switch (type) {
            case VT_EMPTY:
            case VT_NULL:
                // These types carry no bytes, so data stays empty.
                return value;
            case typeCode(PropertyType::VT_I2): {
                FG_TRY(std::int16_t number, in.i16());
                // Two-byte values are padded to 4 at top level. In a vector of I2 or BOOL, the
                // elements follow one another at 2 bytes each.
                if (!inVector) FG_CHECK(skipPadding(in, 2));
                value.data = std::int64_t{number};
                return value;
            }
            case typeCode(PropertyType::VT_BOOL): {
                FG_TRY(std::uint16_t flag, in.u16());
                if (!inVector) FG_CHECK(skipPadding(in, 2));
                // Any nonzero flag becomes -1.
                value.data = std::int64_t{flag == 0 ? 0 : -1};
                return value;
            }
            case typeCode(PropertyType::VT_I4):
            case VT_INT:
            case VT_ERROR: {
                FG_TRY(std::int32_t number, in.i32());
                value.data = std::int64_t{number};
                return value;
            }
            case VT_UI4:
            case VT_UINT: {
                FG_TRY(std::uint32_t number, in.u32());
                // Unsigned values widen into int64 without changing sign.
                value.data = std::int64_t{number};
                return value;
            }
            case VT_I8: {
                FG_TRY(std::uint64_t number, in.u64());
                // This is a bit-for-bit reinterpretation of the 64-bit value as signed.
                value.data = static_cast<std::int64_t>(number);
                return value;
            }
            case VT_UI8:
            case typeCode(PropertyType::VT_FILETIME): {
                FG_TRY(std::uint64_t ticks, in.u64());
                // These types are stored as uint64, so integer() returns nullptr for them.
                value.data = ticks;
                return value;
            }
            case typeCode(PropertyType::VT_LPSTR): {
                // Inside a vector the string is packed, meaning no padding follows it.
                FG_TRY(value.data, codePageString(in, inVector));
                return value;
            }
            case typeCode(PropertyType::VT_LPWSTR): {
                FG_TRY(std::uint32_t characters, in.u32());
                FG_TRY(value.data, utf16(in, characters));
                // The length is in characters, so padding is computed from bytes. Example: 3
                // characters is 6 bytes, followed by 2 padding bytes.
                FG_CHECK(skipPadding(in, std::size_t{characters} * 2));
                return value;
            }
            case typeCode(PropertyType::VT_BLOB):
            case typeCode(PropertyType::VT_CF): {
                FG_TRY(std::uint32_t size, in.u32());
                const std::size_t offset = in.absoluteOffset();
                FG_TRY(Bytes bytes, in.bytes(size));
                FG_CHECK(skipPadding(in, size));
                // The offset is absolute, taken after the size field.
                value.data = StoredBlob{bytes, offset};
                return value;
            }
            default:
                // Nothing follows a top-level value that this reader needs;
                // inside a vector the next element could not be found.
                if (topLevel && !inVector) return value;
                return in.fail("value of type " + hex(type) + " inside a vector");
        }
    }

    // This gives a lower bound on bytes per element, used to cap the count before reserving.
    // Strings and variants need at least 4 bytes for a size or type field.
    static std::size_t smallestElement(std::uint16_t type) {
        switch (type) {
            case typeCode(PropertyType::VT_I2):
            case typeCode(PropertyType::VT_BOOL):
                return 2;
            case typeCode(PropertyType::VT_FILETIME):
            case VT_I8:
            case VT_UI8:
                return 8;
            default:
                return 4;
        }
    }

    Result<StoredValue> vector(ByteReader& in, std::uint16_t type) const {
        const std::uint16_t elementType = type & kTypeMask;
        FG_TRY(std::uint32_t count, in.u32());
        // Example: 10 remaining bytes allow at most 5 VT_I2 elements.
        if (count > in.remaining() / smallestElement(elementType))
            return in.fail("vector of " + std::to_string(count) + " elements runs past its section");
        std::vector<StoredValue> elements;
        elements.reserve(count);
        const std::size_t start = in.offset();
        auto status = readElements(in, elementType, count, true, elements);
        // Only string and variant vectors get a second, padded attempt. If that also fails, its
        // error is the one returned.
        if (!status.ok() && (elementType == typeCode(PropertyType::VT_LPSTR) || elementType == typeCode(PropertyType::VT_VARIANT))) {
            // Strings of a vector are packed as the document summary stores
            // them; a writer that pads each one is read the second way.
            elements.clear();
            // Partial elements are dropped and the reader rewinds to the first element before the
            // retry.
            FG_CHECK(in.seek(start));
            status = readElements(in, elementType, count, false, elements);
        }
        if (!status.ok()) return status.error();
        StoredValue value;
        value.type = type;
        value.data = std::move(elements);
        return value;
    }

    Status readElements(ByteReader& in, std::uint16_t elementType, std::uint32_t count, bool packed,
                        std::vector<StoredValue>& elements) const {
        for (std::uint32_t i = 0; i < count; ++i) {
            if (elementType == typeCode(PropertyType::VT_VARIANT)) {
                FG_TRY(StoredValue element, typed(in, false, packed));
                elements.push_back(std::move(element));
            } else if (elementType == typeCode(PropertyType::VT_LPSTR)) {
                StoredValue element;
                element.type = elementType;
                FG_TRY(element.data, codePageString(in, packed));
                elements.push_back(std::move(element));
            } else {
                FG_TRY(StoredValue element, scalar(in, elementType, false, true));
                elements.push_back(std::move(element));
            }
        }
        return success();
    }

    std::uint16_t codePage_;
};

// The reader is taken by value because the dictionary is read from its own reader starting at the
// dictionary's value offset.
Result<std::vector<std::pair<std::uint32_t, std::u16string>>> readDictionary(ByteReader in, std::uint16_t codePage) {
    FG_TRY(std::uint32_t count, in.u32());
    // Each entry needs at least an id and a length, so the count is capped at remaining / 8.
    if (count > in.remaining() / kDictionaryEntryMinimum)
        return in.fail("dictionary of " + std::to_string(count) + " entries runs past its section");
    std::vector<std::pair<std::uint32_t, std::u16string>> names;
    names.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        FG_TRY(std::uint32_t id, in.u32());
        FG_TRY(std::uint32_t length, in.u32());
        // In code page 1200 the length counts characters and each name is padded. Otherwise the
        // length counts bytes and no padding is skipped.
        if (codePage == CP_WINUNICODE) {
            FG_TRY(std::u16string name, utf16(in, length));
            FG_CHECK(skipPadding(in, std::size_t{length} * 2));
            names.emplace_back(id, std::move(name));
        } else {
            const std::size_t start = in.absoluteOffset();
            FG_TRY(Bytes bytes, in.bytes(length));
            FG_TRY(std::u16string name, decodeCodePage(bytes, codePage, start));
            names.emplace_back(id, std::move(name));
        }
    }
    return names;
}

Result<StoredSection> readSection(Bytes stream, const cfb::ClassId& fmtid, std::size_t offset) {
    // An offset equal to the stream size passes this check, but the u32 read below then fails.
    if (offset > stream.size()) return Error{"section offset past the end of the stream", offset};
    ByteReader head(stream.subspan(offset), offset);
    FG_TRY(std::uint32_t size, head.u32());
    // The size must cover its own header and fit after the offset. The subtraction cannot wrap
    // because offset is at most stream.size().
    if (size < kSectionHeaderSize || size > stream.size() - offset)
        return Error{"section of " + std::to_string(size) + " bytes does not fit the stream", offset};
    // This reader is limited to the section, so no value can read past it.
    ByteReader in(stream.subspan(offset, size), offset);
    // This skips the size field, which head already read.
    FG_CHECK(in.skip(4));
    FG_TRY(std::uint32_t count, in.u32());
    // Example: a 40-byte section can list at most (40 - 8) / 8 = 4 properties.
    if (count > (size - kSectionHeaderSize) / kPropertyEntrySize)
        return in.fail("section of " + std::to_string(size) + " bytes cannot list " + std::to_string(count) + " properties");

    StoredSection section;
    section.fmtid = fmtid;
    section.offset = offset;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> table;
    table.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        FG_TRY(std::uint32_t id, in.u32());
        FG_TRY(std::uint32_t valueOffset, in.u32());
        // Keeping every offset below size keeps the subspans in valueAt inside the section.
        if (valueOffset >= size) return in.fail("property " + std::to_string(id) + " lies past its section");
        table.emplace_back(id, valueOffset);
    }

    auto valueAt = [&](std::uint32_t valueOffset) {
        // Each value's reader starts at its offset and runs to the section end.
        return ByteReader(stream.subspan(offset + valueOffset, size - valueOffset), offset + valueOffset);
    };
    // The code page needs no code page to read, hence ValueReader(0). If the id repeats, the last
    // one wins.
    for (const auto& [id, valueOffset] : table) {
        if (id != PropertySet::PID_CODEPAGE) continue;
        ByteReader in2 = valueAt(valueOffset);
        FG_TRY(StoredValue value, ValueReader(0).typed(in2, true));
        if (value.type != typeCode(PropertyType::VT_I2) || !value.integer()) return Error{"code page is not a 16-bit integer", offset + valueOffset};
        // The value is stored signed, so 65001 reads as -535 and the cast restores 65001.
        section.codePage = static_cast<std::uint16_t>(*value.integer());
    }
    const ValueReader values(section.codePage);
    section.properties.reserve(table.size());
    // The second pass keeps table order. The dictionary goes to names, while the code-page
    // property is also kept among properties.
    for (const auto& [id, valueOffset] : table) {
        ByteReader in2 = valueAt(valueOffset);
        if (id == PropertySet::PID_DICTIONARY) {
            FG_TRY(section.names, readDictionary(in2, section.codePage));
            continue;
        }
        // The property's offset is absolute in the stream.
        StoredProperty property{id, offset + valueOffset, {}};
        FG_TRY(property.value, values.typed(in2, true));
        section.properties.push_back(std::move(property));
    }
    return section;
}

}  // namespace

// This is a linear search that returns the first property with the id.
const StoredProperty* StoredSection::find(std::uint32_t id) const {
    for (const StoredProperty& property : properties)
        if (property.id == id) return &property;
    return nullptr;
}

const StoredProperty* StoredSection::findNamed(std::u16string_view name) const {
    // The first matching name wins. The result is nullptr when its id has no stored property.
    for (const auto& [id, entry] : names)
        if (entry == name) return find(id);
    return nullptr;
}

// Returns the first section with this FMTID, or nullptr.
const StoredSection* StoredPropertySet::section(const cfb::ClassId& fmtid) const {
    for (const StoredSection& candidate : sections)
        if (candidate.fmtid == fmtid) return &candidate;
    return nullptr;
}

Result<StoredPropertySet> PropertySetReader::read(Bytes stream) {
    ByteReader in(stream);
    FG_TRY(std::uint16_t byteOrder, in.u16());
    // Only the byte-order mark is checked. Version and system id are kept as read.
    if (byteOrder != PropertySet::kByteOrder) return Error{"not a property set: byte order mark missing", 0};
    StoredPropertySet set;
    FG_TRY(set.version, in.u16());
    FG_TRY(set.systemIdentifier, in.u32());
    FG_TRY(set.clsid, cfb::ClassId::read(in));
    FG_TRY(std::uint32_t count, in.u32());
    // Each list entry is 20 bytes, so a count that cannot fit in what is left fails before any
    // reading.
    if (count > in.remaining() / kSectionListEntrySize)
        return in.fail("property set lists " + std::to_string(count) + " sections, more than its header holds");
    std::vector<std::pair<cfb::ClassId, std::uint32_t>> list;
    for (std::uint32_t i = 0; i < count; ++i) {
        FG_TRY(cfb::ClassId fmtid, cfb::ClassId::read(in));
        FG_TRY(std::uint32_t offset, in.u32());
        list.emplace_back(fmtid, offset);
    }
    for (const auto& [fmtid, offset] : list) {
        // Sections are located by absolute offsets in the whole stream, and a failure in any
        // section fails the whole read.
        FG_TRY(StoredSection section, readSection(stream, fmtid, offset));
        set.sections.push_back(std::move(section));
    }
    return set;
}

Result<StoredValue> PropertySetReader::readTypedValue(ByteReader& in, std::uint16_t codePage) {
    // Because topLevel is false, a vector or an undecoded type at this position fails instead of
    // being kept empty.
    return ValueReader(codePage).typed(in, false);
}

}  // namespace fg::formats::ole
