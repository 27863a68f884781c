#pragma once
// Finding and reading the records of a walked record tree: children by
// type, children that must be there, and the string children of a
// container.

#include "formats/core/Result.h"
#include "formats/ppt/AtomRecord.h"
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

// The child that the parent must hold; an error names the parent's offset.
Result<const RecordNode*> requiredChild(const RecordNode& parent, RecordType type);

// The atom the parent must hold, read.
template <typename Atom>
Result<Atom> requiredAtom(const RecordNode& parent) {
    FG_TRY(const RecordNode* node, requiredChild(parent, Atom::kType));
    return readAtom<Atom>(*node);
}

// The text of the CString child of that instance; empty when there is none.
Result<std::u16string> cstringChild(const RecordNode& parent, std::uint16_t instance);

}  // namespace fg::formats::ppt::reader
