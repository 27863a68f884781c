/*
 * Writes a property set in two passes. The first pass encodes each section's values into separate
 * buffers, each padded to 4 bytes, so that every section and value size is known in advance. The
 * second pass writes the header, the section list, and each section's id/offset table, computing
 * offsets from those sizes, followed by the value bytes in the same order. sectionSize reuses the
 * first pass alone.
 */
#include "formats/ole/PropertySet.h"

#include <limits>

namespace fg::formats::ole {
namespace {

constexpr std::size_t kSectionHeaderSize = 8;  // size and property count
constexpr std::size_t kPropertyEntrySize = 8;  // id and offset
constexpr std::size_t kValueAlignment = 4;

std::uint16_t typeOf(PropertyType type) { return static_cast<std::uint16_t>(type); }
std::uint16_t vectorOf(PropertyType type) {
    return static_cast<std::uint16_t>(typeOf(PropertyType::VT_VECTOR) | typeOf(type));
}

// A code-page string with its NUL. Inside vectors the strings follow one
// another without padding.
void writeCodePageString(ByteWriter& out, const std::string& text) {
    // The length counts the NUL: "abc" is stored as 4, then four bytes. No padding is added here;
    // encodeValue pads the whole value.
    out.u32(static_cast<std::uint32_t>(text.size() + 1)).text(text).u8(0);
}

struct ValueWriter {
    ByteWriter& out;

    // Every typed value starts with a 16-bit type and two zero padding bytes.
    void operator()(std::int16_t value) const { out.u16(typeOf(PropertyType::VT_I2)).u16(0).i16(value); }
    void operator()(std::int32_t value) const { out.u16(typeOf(PropertyType::VT_I4)).u16(0).i32(value); }
    void operator()(bool value) const {
        // True is stored as 0xFFFF and false as 0.
        out.u16(typeOf(PropertyType::VT_BOOL)).u16(0).u16(value ? 0xFFFF : 0x0000);
    }
    void operator()(const std::string& value) const {
        out.u16(typeOf(PropertyType::VT_LPSTR)).u16(0);
        writeCodePageString(out, value);
    }
    void operator()(cfb::FileTime value) const {
        out.u16(typeOf(PropertyType::VT_FILETIME)).u16(0).u64(value.ticks);
    }
    void operator()(const std::vector<std::string>& values) const {
        out.u16(vectorOf(PropertyType::VT_LPSTR)).u16(0).u32(static_cast<std::uint32_t>(values.size()));
        for (const std::string& value : values) writeCodePageString(out, value);
    }
    // Each element carries its own type word. Anything other than a string is read as the int32
    // alternative, since VariantValue has only those two.
    void operator()(const std::vector<VariantValue>& values) const {
        out.u16(vectorOf(PropertyType::VT_VARIANT)).u16(0).u32(static_cast<std::uint32_t>(values.size()));
        for (const VariantValue& value : values) {
            if (const auto* text = std::get_if<std::string>(&value)) {
                out.u16(typeOf(PropertyType::VT_LPSTR)).u16(0);
                writeCodePageString(out, *text);
            } else {
                out.u16(typeOf(PropertyType::VT_I4)).u16(0).i32(std::get<std::int32_t>(value));
            }
        }
    }
    void operator()(const ClipboardData& value) const {
        // The size counts the format tag and the data.
        out.u16(typeOf(PropertyType::VT_CF)).u16(0).u32(static_cast<std::uint32_t>(4 + value.data.size()));
        out.i32(value.format).bytes(value.data);
    }
    void operator()(const Blob& value) const {
        out.u16(typeOf(PropertyType::VT_BLOB)).u16(0).u32(static_cast<std::uint32_t>(value.data.size()));
        out.bytes(value.data);
    }
    // The dictionary has no type word: a count, then each id followed by its counted,
    // NUL-terminated name.
    void operator()(const Dictionary& value) const {
        out.u32(static_cast<std::uint32_t>(value.entries.size()));
        for (const Dictionary::Entry& entry : value.entries) {
            out.u32(entry.id);
            writeCodePageString(out, entry.name);
        }
    }
};

// Padding is applied to the whole value. Example: the string "ab" takes 4 (type) + 4 (size) + 3 =
// 11 bytes, padded to 12.
ByteVector encodeValue(const PropertyValue& value) {
    ByteWriter out;
    std::visit(ValueWriter{out}, value);
    out.padTo(kValueAlignment);
    return std::move(out).finish();
}

struct EncodedSection {
    const PropertySection* section = nullptr;
    std::vector<ByteVector> values;
    std::size_t size = 0;
};

EncodedSection encodeSection(const PropertySection& section) {
    // The size starts with the section header and the id/offset table. Three properties give 8 + 3
    // * 8 = 32 before any value bytes.
    EncodedSection item{&section, {}, kSectionHeaderSize + section.properties.size() * kPropertyEntrySize};
    for (const Property& property : section.properties) {
        item.values.push_back(encodeValue(property.value));
        item.size += item.values.back().size();
    }
    return item;
}

}  // namespace

std::size_t PropertySet::sectionSize(const PropertySection& section) { return encodeSection(section).size; }

Result<ByteVector> PropertySet::encode() const {
    std::vector<EncodedSection> encoded;
    // The header is 28 bytes plus 20 per section, before the section bodies.
    std::size_t total = kHeaderSize + sections_.size() * kSectionEntrySize;
    for (const PropertySection& section : sections_) {
        encoded.push_back(encodeSection(section));
        total += encoded.back().size;
    }
    // Offsets and sizes are stored as 32-bit words, so the check runs on the total before anything
    // is written.
    if (total > std::numeric_limits<std::uint32_t>::max()) return Error{"property set exceeds 4 GiB", 0};

    ByteWriter out(total);
    out.u16(kByteOrder).u16(0 /* version */).u32(kSystemIdentifier);
    // The class id in the header is written as all zeros.
    cfb::ClassId{}.write(out);
    out.u32(static_cast<std::uint32_t>(sections_.size()));
    // The first section begins right after the section list, and each later offset adds the size
    // of the one before it.
    std::size_t sectionOffset = kHeaderSize + sections_.size() * kSectionEntrySize;
    for (const EncodedSection& item : encoded) {
        item.section->fmtid.write(out);
        out.u32(static_cast<std::uint32_t>(sectionOffset));
        sectionOffset += item.size;
    }
    for (const EncodedSection& item : encoded) {
        out.u32(static_cast<std::uint32_t>(item.size)).u32(static_cast<std::uint32_t>(item.values.size()));
        // Value offsets are relative to the section start. The first value follows the header and
        // the table.
        std::size_t valueOffset = kSectionHeaderSize + item.values.size() * kPropertyEntrySize;
        for (std::size_t i = 0; i < item.values.size(); ++i) {
            // properties[i] matches values[i] because encodeSection encodes them in property
            // order.
            out.u32(item.section->properties[i].id).u32(static_cast<std::uint32_t>(valueOffset));
            valueOffset += item.values[i].size();
        }
        for (const ByteVector& value : item.values) out.bytes(value);
    }
    return std::move(out).finish();
}

}  // namespace fg::formats::ole
