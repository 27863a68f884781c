/*
 * Looks up children of a walked record node, turns a missing required child into an error naming
 * parent and child by record-type name, and reads CString children as UTF-16 text.
 */
#include "formats/ppt/reader/RecordBody.h"

#include "formats/core/Hex.h"
#include "formats/ppt/DocumentAtoms.h"

namespace fg::formats::ppt::reader {
namespace {

// An unnamed type still gets a readable name in errors: "record " followed by its number through
// hex.
std::string nameOf(std::uint16_t type) {
    std::string_view name = recordTypeName(type);
    return name.empty() ? "record " + hex(type) : std::string(name);
}

}  // namespace

Result<const RecordNode*> requiredChild(const RecordNode& parent, RecordType type) {
    if (const RecordNode* child = childOf(parent, type)) return child;
    return Error{nameOf(parent.header.recType) + " lacks its " + nameOf(typeNumber(type)), parent.offset};
}

Result<std::u16string> cstringChild(const RecordNode& parent, std::uint16_t instance) {
    const RecordNode* string = childOf(parent, RecordType::CString, instance);
    // A missing string is no error; the caller gets an empty text, the same as an empty CString
    // would give.
    if (!string) return std::u16string{};
    FG_TRY(CString text, readAtom<CString>(*string));
    return std::move(text.text);
}

}  // namespace fg::formats::ppt::reader
