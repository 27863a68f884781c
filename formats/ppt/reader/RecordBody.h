#pragma once
// Reading the bodies of records found by the record walk: a bounds-checked
// reader over an atom's body whose errors give offsets in the stream, atoms
// checked for their least length, required children, and the UTF-16 text
// atoms.

#include "formats/core/ByteReader.h"
#include "formats/core/Result.h"
#include "formats/ppt/RecordTree.h"
#include "formats/ppt/RecordTypes.h"

#include <string>

namespace fg::formats::ppt::reader {

constexpr std::uint16_t typeNumber(RecordType type) { return static_cast<std::uint16_t>(type); }

inline bool is(const RecordNode& node, RecordType type) { return node.header.recType == typeNumber(type); }

// The first child of that type (and instance, when given), or nullptr.
inline const RecordNode* childOf(const RecordNode& parent, RecordType type, int instance = -1) {
    return parent.child(typeNumber(type), instance);
}

// A reader over the atom's body; fails when the body is shorter than the
// fields read from it.
Result<ByteReader> atomBody(const RecordNode& node, std::size_t minimumLength);

// The child that the parent must hold; an error names the parent's offset.
Result<const RecordNode*> requiredChild(const RecordNode& parent, RecordType type);

// Characters stored as UTF-16: CString and TextCharsAtom. An odd length is
// an error.
Result<std::u16string> utf16Text(const RecordNode& atom);

// The text of the CString child of that instance; empty when there is none.
Result<std::u16string> cstringChild(const RecordNode& parent, std::uint16_t instance);

}  // namespace fg::formats::ppt::reader
