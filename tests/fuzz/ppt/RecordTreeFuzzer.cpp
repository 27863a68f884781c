// Feeds arbitrary bytes to the record walker: it must return a tree or an
// error, never read out of bounds or recurse without end.

#include "formats/ppt/RecordTree.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fg::formats;
    Bytes bytes(reinterpret_cast<const std::byte*>(data), size);
    auto tree = ppt::RecordTree::read(bytes);
    if (tree.ok() && !tree->empty()) (void)ppt::RecordTree::readAt(bytes, tree->back().offset);
    return 0;
}
