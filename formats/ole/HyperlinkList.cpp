/*
 * Decodes the `_PID_HLINKS` blob into hyperlink records. The blob starts with a count of typed
 * values that must be a multiple of six; each link then takes four VT_I4 values and two strings,
 * each read through PropertySetReader::readTypedValue and checked for its type. The second
 * overload finds the blob in the document summary's user-defined section and passes along that
 * section's code page.
 */
#include "formats/ole/HyperlinkList.h"

namespace fg::formats::ole {
namespace {

constexpr std::uint32_t kValuesPerLink = 6;
// Four integers of 8 bytes and two strings of at least 8 bytes each.
constexpr std::size_t kSmallestLink = 4 * 8 + 2 * 8;

Result<std::int32_t> integer(ByteReader& in, std::uint16_t codePage) {
    const std::size_t start = in.absoluteOffset();
    FG_TRY(StoredValue value, PropertySetReader::readTypedValue(in, codePage));
    if (value.type != typeCode(PropertyType::VT_I4) || !value.integer()) return Error{"hyperlink field is not a VT_I4", start};
    return static_cast<std::int32_t>(*value.integer());
}

Result<std::u16string> text(ByteReader& in, std::uint16_t codePage) {
    const std::size_t start = in.absoluteOffset();
    FG_TRY(StoredValue value, PropertySetReader::readTypedValue(in, codePage));
    // VT_LPSTR is accepted as well, with the code page handed to readTypedValue; either way the
    // result is UTF-16.
    if ((value.type != typeCode(PropertyType::VT_LPWSTR) && value.type != typeCode(PropertyType::VT_LPSTR)) || !value.text())
        return Error{"hyperlink string is not a VT_LPWSTR", start};
    return std::move(*value.text());
}

}  // namespace

Result<std::vector<StoredHyperlink>> readHyperlinkList(const StoredBlob& blob, std::uint16_t codePage) {
    ByteReader in(blob.bytes, blob.offset);
    FG_TRY(std::uint32_t elements, in.u32());
    if (elements % kValuesPerLink != 0)
        return Error{"hyperlink list of " + std::to_string(elements) + " values, not six per link", blob.offset};
    const std::uint32_t count = elements / kValuesPerLink;
    // Checked before reserve so that a bogus count cannot force a huge allocation: a count word of
    // 12 means 2 links, which need at least 96 bytes after it.
    if (count > in.remaining() / kSmallestLink)
        return Error{"hyperlink list counts " + std::to_string(count) + " links, more than its " +
                         std::to_string(blob.bytes.size()) + " bytes hold",
                     blob.offset};
    std::vector<StoredHyperlink> links;
    links.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        StoredHyperlink link;
        FG_TRY(link.dwHash, integer(in, codePage));
        FG_TRY(link.dwApp, integer(in, codePage));
        FG_TRY(link.dwOfficeArt, integer(in, codePage));
        FG_TRY(link.dwInfo, integer(in, codePage));
        FG_TRY(link.address, text(in, codePage));
        FG_TRY(link.location, text(in, codePage));
        links.push_back(std::move(link));
    }
    return links;
}

Result<std::vector<StoredHyperlink>> readHyperlinkList(const StoredPropertySet& documentSummary) {
    const StoredSection* section = documentSummary.section(FMTID_UserDefinedProperties);
    if (!section) return std::vector<StoredHyperlink>{};
    const StoredProperty* property = section->findNamed(kHyperlinksPropertyName);
    if (!property) return std::vector<StoredHyperlink>{};
    const StoredBlob* blob = property->value.blob();
    // Both the type code and the blob accessor are checked, so only a value stored as VT_BLOB is
    // decoded.
    if (property->value.type != typeCode(PropertyType::VT_BLOB) || !blob) return Error{"_PID_HLINKS is not a blob", property->offset};
    return readHyperlinkList(*blob, section->codePage);
}

}  // namespace fg::formats::ole
