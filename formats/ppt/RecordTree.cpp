/*
 * Parses a stream back into a tree of `RecordNode`s. Each header's length is checked against the
 * bytes left in its stream or parent before the body becomes a sub-reader. Container bodies are
 * parsed recursively until that reader is exhausted, with nesting bounded by `kMaxDepth`. `read`
 * returns top-level records, and `readAt` returns the single record at an offset.
 */
#include "formats/ppt/RecordTree.h"

#include "formats/core/Hex.h"

#include <string>

namespace fg::formats::ppt {
namespace {

// Declared ahead because `readChildren` and `readNode` call each other.
Result<RecordNode> readNode(ByteReader& in, int depth);

Status readChildren(RecordNode& node, ByteReader body, int depth) {
    // `body` holds exactly `recLen` bytes, so a child running past the container's end fails
    // inside `readNode`.
    while (!body.atEnd()) {
        FG_TRY(RecordNode child, readNode(body, depth + 1));
        node.children.push_back(std::move(child));
    }
    return success();
}

Result<RecordNode> readNode(ByteReader& in, int depth) {
    if (depth > RecordTree::kMaxDepth)
        return in.fail("records nested deeper than " + std::to_string(RecordTree::kMaxDepth) + " levels");
    RecordNode node;
    // Taken before the header is read, so the node and its errors point at the header's first
    // byte.
    node.offset = in.absoluteOffset();
    FG_TRY(node.header, RecordHeader::read(in));
    if (node.header.recLen > in.remaining())
        return Error{"record of type " + hex(node.header.recType) + " claims " + std::to_string(node.header.recLen) +
                         " bytes, " + std::to_string(in.remaining()) + " left in its " + (depth == 0 ? "stream" : "container"),
                     node.offset};
    FG_TRY(ByteReader body, in.sub(node.header.recLen));
    node.body = body.data();
    if (node.header.isContainer()) FG_CHECK(readChildren(node, body, depth));
    return node;
}

}  // namespace

// A negative instance matches any instance; the first matching child in order wins.
const RecordNode* RecordNode::child(std::uint16_t type, int instance) const {
    for (const RecordNode& candidate : children)
        if (candidate.header.recType == type && (instance < 0 || candidate.header.recInstance == instance))
            return &candidate;
    return nullptr;
}

Result<std::vector<RecordNode>> RecordTree::read(Bytes stream, std::size_t count) {
    ByteReader in(stream);
    std::vector<RecordNode> nodes;
    // A count of 0 reads to the end; a count of 1 stops after the first record and leaves any
    // trailing bytes unread.
    while (!in.atEnd() && (count == 0 || nodes.size() < count)) {
        FG_TRY(RecordNode node, readNode(in, 0));
        nodes.push_back(std::move(node));
    }
    if (count != 0 && nodes.size() < count) return in.fail("stream ends before the expected records");
    return nodes;
}

Result<RecordNode> RecordTree::readAt(Bytes stream, std::size_t offset) {
    ByteReader in(stream);
    FG_CHECK(in.seek(offset));
    // `seek` has already rejected an offset past the end; the base offset keeps `absoluteOffset`
    // relative to the whole stream.
    ByteReader rest(stream.subspan(offset), offset);
    return readNode(rest, 0);
}

}  // namespace fg::formats::ppt
