#pragma once
// The hyperlink list that a document summary keeps in its user-defined
// section under the name `_PID_HLINKS`: a blob of typed values, six for each
// link (hash, application data, shape id, info, then the address and the
// location within the target), in the order of the document's own link
// records.

#include "formats/ole/PropertySetReader.h"

#include <string>
#include <vector>

namespace fg::formats::ole {

struct StoredHyperlink {
    std::int32_t dwHash = 0;
    std::int32_t dwApp = 0;
    std::int32_t dwOfficeArt = 0;
    std::int32_t dwInfo = 0;
    std::u16string address;   // hlink1
    std::u16string location;  // hlink2
};

inline constexpr std::u16string_view kHyperlinksPropertyName = u"_PID_HLINKS";

// codePage decodes 8-bit strings, should a writer use them instead of UTF-16.
Result<std::vector<StoredHyperlink>> readHyperlinkList(const StoredBlob& blob, std::uint16_t codePage);

// The list of the user-defined section of a document summary; empty when the
// section or the property is absent. Fails when the property is not a blob
// or the blob is malformed.
Result<std::vector<StoredHyperlink>> readHyperlinkList(const StoredPropertySet& documentSummary);

}  // namespace fg::formats::ole
