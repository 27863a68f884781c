#include "formats/ppt/reader/RecordBody.h"

#include "formats/core/Hex.h"

namespace fg::formats::ppt::reader {
namespace {

std::string nameOf(std::uint16_t type) {
    std::string_view name = recordTypeName(type);
    return name.empty() ? "record " + hex(type) : std::string(name);
}

}  // namespace

Result<ByteReader> atomBody(const RecordNode& node, std::size_t minimumLength) {
    if (node.body.size() < minimumLength)
        return Error{nameOf(node.header.recType) + " of " + std::to_string(node.body.size()) + " bytes, shorter than " +
                         std::to_string(minimumLength),
                     node.offset};
    return ByteReader(node.body, node.offset + RecordHeader::kSize);
}

Result<const RecordNode*> requiredChild(const RecordNode& parent, RecordType type) {
    if (const RecordNode* child = childOf(parent, type)) return child;
    return Error{nameOf(parent.header.recType) + " lacks its " + nameOf(typeNumber(type)), parent.offset};
}

Result<std::u16string> utf16Text(const RecordNode& atom) {
    if (atom.body.size() % 2 != 0)
        return Error{nameOf(atom.header.recType) + " of an odd byte count", atom.offset};
    ByteReader in(atom.body, atom.offset + RecordHeader::kSize);
    std::u16string text;
    text.reserve(atom.body.size() / 2);
    while (!in.atEnd()) {
        FG_TRY(std::uint16_t c, in.u16());
        text.push_back(static_cast<char16_t>(c));
    }
    return text;
}

Result<std::u16string> cstringChild(const RecordNode& parent, std::uint16_t instance) {
    const RecordNode* string = childOf(parent, RecordType::CString, instance);
    if (!string) return std::u16string{};
    return utf16Text(*string);
}

}  // namespace fg::formats::ppt::reader
