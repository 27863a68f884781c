#pragma once
// One record of the tree that a document stream is written from: an atom
// carries its body bytes, a container carries child records and its length
// is always the sum of its children's sizes, never a stored number.

#include "formats/core/ByteWriter.h"
#include "formats/ppt/RecordHeader.h"
#include "formats/ppt/RecordTypes.h"

#include <cstdint>
#include <vector>

namespace fg::formats::ppt {

class Record {
public:
    static Record atom(RecordType type, ByteVector body, std::uint16_t instance = 0, std::uint8_t version = 0);
    static Record container(RecordType type, std::vector<Record> children = {}, std::uint16_t instance = 0);

    RecordType type() const { return type_; }
    std::uint16_t instance() const { return instance_; }
    std::uint8_t version() const { return version_; }
    bool isContainer() const { return version_ == RecordHeader::kContainerVersion; }

    const ByteVector& body() const { return body_; }
    const std::vector<Record>& children() const { return children_; }
    // Appends a child; only for containers.
    Record& add(Record child);

    // The length of the body: the atom's bytes, or the sum of the sizes of
    // the children.
    std::size_t bodyLength() const;
    // Header and body.
    std::size_t size() const { return RecordHeader::kSize + bodyLength(); }
    RecordHeader header() const;

    void write(ByteWriter& out) const;
    // The record alone, in a buffer of exactly its computed size.
    ByteVector encode() const;

private:
    Record(RecordType type, std::uint16_t instance, std::uint8_t version)
        : type_(type), instance_(instance), version_(version) {}

    RecordType type_;
    std::uint16_t instance_ = 0;
    std::uint8_t version_ = 0;
    ByteVector body_;
    std::vector<Record> children_;
};

}  // namespace fg::formats::ppt
