/*
 * Builds a red-black sibling tree for names about to be written, and checks a tree read from a
 * directory. buildSiblingTree sorts the indices of the names with compareDirectoryNames, and link
 * hangs each sorted range below its middle element and colours it by depth. checkSiblingTree
 * follows the stored left and right sibling ids recursively. On the way down it carries the name
 * bounds set by the ancestors, whether the parent is red, and a record of the entries already
 * visited, and it compares the black heights of the two subtrees at every node.
 */
#include "formats/cfb/SiblingTree.h"

#include <algorithm>
#include <numeric>

namespace fg::formats::cfb {
namespace {

// Links sorted[lo, hi) below its middle element; returns that element's index.
std::size_t link(SiblingTree& tree, const std::vector<std::size_t>& sorted, std::size_t lo, std::size_t hi,
                 unsigned depth, unsigned redDepth) {
    // An empty range is a missing child, marked SIZE_MAX in the same way as the root of an empty
    // tree.
    if (lo >= hi) return SIZE_MAX;
    // Taking the middle makes the two halves differ by at most one element, which keeps every
    // level except the last one full.
    std::size_t mid = lo + (hi - lo) / 2;
    std::size_t node = sorted[mid];
    tree.nodes[node].color = depth == redDepth ? ColorFlag::Red : ColorFlag::Black;
    tree.nodes[node].left = link(tree, sorted, lo, mid, depth + 1, redDepth);
    tree.nodes[node].right = link(tree, sorted, mid + 1, hi, depth + 1, redDepth);
    return node;
}

constexpr unsigned kMaxDepth = 64;

struct CheckState {
    const std::vector<DirectoryEntry>& entries;
    std::vector<bool> seen;
};

// Returns the black height of the subtree at id, checking the rules on the way.
Result<unsigned> check(CheckState& state, std::uint32_t id, const std::u16string* lower, const std::u16string* upper,
                       bool parentRed, unsigned depth) {
    if (id == NOSTREAM) return 0u;
    // A red-black tree over 32-bit ids is never deeper than this.
    if (depth > kMaxDepth) return Error{"sibling tree deeper than a red-black tree can be", 0};
    // seen rejects an entry reached a second time, so a cycle in the sibling ids ends here instead
    // of recursing until the depth limit.
    if (id >= state.entries.size() || state.seen[id])
        return Error{"sibling tree reaches entry " + std::to_string(id) + " out of range or twice", 0};
    state.seen[id] = true;
    const DirectoryEntry& e = state.entries[id];
    // Each entry must sort after the nearest ancestor it lies to the right of and before the
    // nearest one it lies to the left of; equal names fail too.
    if (lower && compareDirectoryNames(*lower, e.name) >= 0)
        return Error{"entry " + std::to_string(id) + " is out of order", 0};
    if (upper && compareDirectoryNames(e.name, *upper) >= 0)
        return Error{"entry " + std::to_string(id) + " is out of order", 0};
    bool red = e.colorFlag == ColorFlag::Red;
    if (red && parentRed) return Error{"red entry " + std::to_string(id) + " has a red parent", 0};
    FG_TRY(unsigned left, check(state, e.leftSiblingId, lower, &e.name, red, depth + 1));
    FG_TRY(unsigned right, check(state, e.rightSiblingId, &e.name, upper, red, depth + 1));
    if (left != right)
        return Error{"entry " + std::to_string(id) + " has black heights " + std::to_string(left) + " and " +
                         std::to_string(right),
                     0};
    // A missing child counts 0, so a black node with no children has height 1 and a red one has
    // height 0.
    return left + (red ? 0u : 1u);
}

}  // namespace

SiblingTree buildSiblingTree(const std::vector<std::u16string_view>& names) {
    SiblingTree tree;
    tree.nodes.resize(names.size());
    std::vector<std::size_t> sorted(names.size());
    std::iota(sorted.begin(), sorted.end(), std::size_t{0});
    std::sort(sorted.begin(), sorted.end(),
              [&](std::size_t a, std::size_t b) { return compareDirectoryNames(names[a], names[b]) < 0; });
    // Levels 0 .. levels-1; the last level is red unless it is full.
    unsigned levels = 0;
    while ((std::size_t{1} << levels) - 1 < names.size()) ++levels;
    // Example: 5 names need 3 levels, and they are not full because that would take 7, so depth 2
    // is red. Sorted 0..4, entry 2 is the root, 1 and 4 sit below it, and 0 and 3 are red at depth
    // 2, so every path passes two black nodes.
    bool full = names.size() == (std::size_t{1} << levels) - 1;
    // With no names, or with a full tree, no depth is red, because link never reaches UINT32_MAX.
    unsigned redDepth = full || levels == 0 ? UINT32_MAX : levels - 1;
    tree.root = link(tree, sorted, 0, sorted.size(), 0, redDepth);
    return tree;
}

Status checkSiblingTree(const std::vector<DirectoryEntry>& entries, std::uint32_t first) {
    // An out-of-range first is left for check to report.
    if (first != NOSTREAM && first < entries.size() && entries[first].colorFlag != ColorFlag::Black)
        return Error{"the tree's root entry " + std::to_string(first) + " is red", 0};
    CheckState state{entries, std::vector<bool>(entries.size())};
    // Only success matters here, because check fails on any mismatch of black heights before it
    // returns.
    FG_TRY(unsigned height, check(state, first, nullptr, nullptr, false, 0));
    (void)height;
    return success();
}

}  // namespace fg::formats::cfb
