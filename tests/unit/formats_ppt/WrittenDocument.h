/*
 * Writes a model presentation with the writer and parses its document stream back into a record
 * tree that the writer's tests search. write turns any writer or parser error into an exception,
 * and Written keeps the written streams next to the top-level records read from them. all walks
 * the whole tree for one record type, slides looks only at the top level, and shapesOf reaches
 * from a slide through its group container to its shapes. atom decodes one found node as a given
 * atom type and throws if the node is null or will not decode.
 */
#pragma once
// A written presentation read back as records, and the look-ups the
// writer's tests make in it.

#include "formats/ppt/AtomRecord.h"
#include "formats/ppt/PresentationWriter.h"
#include "formats/ppt/RecordTree.h"

#include <stdexcept>
#include <vector>

namespace fg::tests::ppt {

namespace model = formats::ppt::model;
using formats::ppt::PresentationStreams;
using formats::ppt::RecordNode;
using formats::ppt::RecordTree;
using formats::ppt::RecordType;
using formats::ppt::readAtom;
using formats::ppt::writePresentation;

// Gives the raw 16-bit record type that header.recType holds, so enum values can be compared with
// parsed headers.
inline std::uint16_t type(formats::ppt::RecordType t) { return static_cast<std::uint16_t>(t); }

// The streams as written, and the top-level records of their document stream in stream order.
struct Written {
    PresentationStreams streams;
    std::vector<RecordNode> records;
};

inline Written write(const model::Presentation& document) {
    auto streams = writePresentation(document);
    if (!streams.ok()) throw std::runtime_error(streams.error().describe());
    // The streams are moved into the result first and the tree is read from the copy it keeps, so
    // the records come from the same bytes the caller receives.
    Written written{std::move(streams).value(), {}};
    auto records = RecordTree::read(written.streams.powerPointDocument);
    if (!records.ok()) throw std::runtime_error(records.error().describe());
    written.records = std::move(records).value();
    return written;
}

// A null node (a look-up that found nothing) and a failed decode both throw, so a test can pass a
// look-up's result straight in without checking it.
template <typename Atom>
inline Atom atom(const RecordNode* node) {
    if (!node) throw std::runtime_error("record missing");
    auto read = readAtom<Atom>(*node);
    if (!read.ok()) throw std::runtime_error(read.error().describe());
    return *read;
}

// Pre-order walk: a matching node is added before its descendants, so out follows document order,
// and the children of a match are still searched.
inline void collect(const RecordNode& node, RecordType wanted, std::vector<const RecordNode*>& out) {
    if (node.header.recType == type(wanted)) out.push_back(&node);
    for (const RecordNode& child : node.children) collect(child, wanted, out);
}

inline std::vector<const RecordNode*> all(const RecordNode& record, RecordType wanted) {
    std::vector<const RecordNode*> out;
    collect(record, wanted, out);
    return out;
}

// Only top-level records are scanned, so a Slide record nested inside another record is not
// returned.
inline std::vector<const RecordNode*> slides(const Written& written) {
    std::vector<const RecordNode*> out;
    for (const RecordNode& record : written.records)
        if (record.header.recType == type(RecordType::Slide)) out.push_back(&record);
    return out;
}

// The shape containers of a slide's group, without the group shape.
inline std::vector<const RecordNode*> shapesOf(const RecordNode& slide) {
    // front() needs at least one group container in the slide, and the first one in pre-order is
    // taken; starting at 1 drops the group's first child, so a group of 4 children gives 3 shapes.
    const RecordNode* group = all(slide, RecordType::OfficeArtSpgrContainer).front();
    std::vector<const RecordNode*> out;
    for (std::size_t i = 1; i < group->children.size(); ++i) out.push_back(&group->children[i]);
    return out;
}


}  // namespace fg::tests::ppt
