#pragma once
// The stored state of an insertable object placed directly on a screen: a
// state tag, the document length, then the compound document.

#include "formats/core/ByteWriter.h"

namespace fg::formats::ole {

struct InsertableObjectState {
    // Its upper half, 8, is the length of the tag and length fields.
    static constexpr std::uint32_t kStateTag = 0x0008424C;
    static constexpr std::size_t kHeaderLength = 2 * sizeof(std::uint32_t);  // the tag, the length

    Bytes document;  // a view into the bytes read, or the bytes to write

    std::size_t wireSize() const { return kHeaderLength + document.size(); }
};

// Reads the tag and length and takes exactly that many bytes of document as
// a view; the reader then stands right after the state.
Result<InsertableObjectState> readInsertableObjectState(ByteReader& reader);
// The length of the state that starts at the reader, without moving it.
Result<std::size_t> measureInsertableObjectState(const ByteReader& reader);
Done writeInsertableObjectState(ByteWriter& writer, const InsertableObjectState& state);

}  // namespace fg::formats::ole
