#pragma once
// The red-black tree in which the entries of one storage are linked by
// their left and right sibling ids.

#include "formats/cfb/DirectoryEntry.h"

#include <vector>

namespace fg::formats::cfb {

struct SiblingNode {
    std::size_t left = SIZE_MAX;   // index into the names given, SIZE_MAX for none
    std::size_t right = SIZE_MAX;
    ColorFlag color = ColorFlag::Black;
};

struct SiblingTree {
    std::size_t root = SIZE_MAX;  // SIZE_MAX when there are no names
    std::vector<SiblingNode> nodes;  // one per name, in the order given
};

// Builds a balanced tree over names that are distinct under
// compareDirectoryNames. Every level is full except perhaps the last, whose
// nodes are red and all others black, so that every path from the root to a
// missing child passes the same number of black nodes and no red node has a
// red child.
SiblingTree buildSiblingTree(const std::vector<std::u16string_view>& names);

// Checks the tree of siblings that starts at entry `first` against the
// format's rules: ordered by compareDirectoryNames, black root, no red node
// with a red child, the same number of black nodes on every path. Readers do
// not require this; writers must produce it.
Status checkSiblingTree(const std::vector<DirectoryEntry>& entries, std::uint32_t first);

}  // namespace fg::formats::cfb
