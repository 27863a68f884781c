#pragma once
// A bounds-checked walk of a stream of records into a tree of views, used to
// check what the writer produced. Each body is read through a sub-reader of
// its declared length; a container's children must fill its body exactly.

#include "formats/core/ByteReader.h"
#include "formats/core/Result.h"
#include "formats/ppt/RecordHeader.h"

#include <vector>

namespace fg::formats::ppt {

struct RecordNode {
    RecordHeader header;
    std::size_t offset = 0;  // of the header, in the outermost stream
    Bytes body;
    std::vector<RecordNode> children;

    // The first child of the type (and instance, when given), or nullptr.
    const RecordNode* child(std::uint16_t type, int instance = -1) const;
};

class RecordTree {
public:
    // Deeper nesting than any document has; it ends hostile recursion.
    static constexpr int kMaxDepth = 16;

    // Reads records from the start of the stream until `count` records are
    // read or, with count 0, until the stream ends.
    static Result<std::vector<RecordNode>> read(Bytes stream, std::size_t count = 0);
    // One record at a stream offset, with its children.
    static Result<RecordNode> readAt(Bytes stream, std::size_t offset);
};

}  // namespace fg::formats::ppt
