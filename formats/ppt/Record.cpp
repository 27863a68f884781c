/*
 * Builds and serializes record trees: the atom and container factories check header fields against
 * the format's limits, and lengths are computed from the tree on demand. A container's length
 * therefore always follows its children, however many are added later. `encode` sizes the buffer
 * with `size()`, then `write` emits each header followed by its body or children.
 */
#include "formats/ppt/Record.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace fg::formats::ppt {

Record Record::atom(RecordType type, ByteVector body, std::uint16_t instance, std::uint8_t version) {
    // Version 0xF marks a container, so an atom must use a lower version; the instance must fit
    // the header's 12 bits.
    if (instance > RecordHeader::kMaxInstance || version >= RecordHeader::kContainerVersion)
        throw std::logic_error("atom header out of range");
    Record record(type, instance, version);
    record.body_ = std::move(body);
    return record;
}

Record Record::container(RecordType type, std::vector<Record> children, std::uint16_t instance) {
    if (instance > RecordHeader::kMaxInstance) throw std::logic_error("container instance out of range");
    Record record(type, instance, RecordHeader::kContainerVersion);
    record.children_ = std::move(children);
    return record;
}

Record& Record::add(Record child) {
    if (!isContainer()) throw std::logic_error("only a container has children");
    children_.push_back(std::move(child));
    return *this;
}

std::size_t Record::bodyLength() const {
    if (!isContainer()) return body_.size();
    std::size_t total = 0;
    // Each child's size includes its own 8-byte header, so a container of two atoms with 4 and 10
    // body bytes has a body length of 8+4+8+10 = 30.
    for (const Record& child : children_) total += child.size();
    return total;
}

RecordHeader Record::header() const {
    std::size_t length = bodyLength();
    // Callers bound their inputs so that no stream nears 4 GiB; reaching it
    // here is a fault of the writer.
    if (length > std::numeric_limits<std::uint32_t>::max())
        throw std::logic_error("record body of " + std::to_string(length) + " bytes exceeds 32 bits");
    return RecordHeader{version_, instance_, static_cast<std::uint16_t>(type_), static_cast<std::uint32_t>(length)};
}

void Record::write(ByteWriter& out) const {
    header().write(out);
    if (!isContainer()) {
        out.bytes(body_);
        return;
    }
    // Children follow the container's header in order, each written recursively, so the output is
    // depth-first.
    for (const Record& child : children_) child.write(out);
}

ByteVector Record::encode() const {
    ByteWriter out(size());
    write(out);
    return std::move(out).finish();
}

}  // namespace fg::formats::ppt
