/*
 * Reads, measures and writes an insertable object's state: an 8-byte header of tag and length
 * followed by the document, which read takes as a view of the input.
 */
#include "formats/ole/InsertableObjectState.h"

namespace fg::formats::ole {

Result<InsertableObjectState> readInsertableObjectState(ByteReader& reader) {
    std::size_t start = reader.absoluteOffset();
    FG_TRY(std::uint32_t tag, reader.u32());
    if (tag != InsertableObjectState::kStateTag) return Error{"not an insertable object's state tag", start};
    FG_TRY(std::uint32_t length, reader.u32());
    // Checked against what is left so that the error names both lengths; its offset, start + 4,
    // points at the length field.
    if (length > reader.remaining())
        return Error{"object state announces a document of " + std::to_string(length) + " bytes, " +
                         std::to_string(reader.remaining()) + " follow",
                     start + 4};
    InsertableObjectState state;
    FG_TRY(state.document, reader.bytes(length));
    return state;
}

Result<std::size_t> measureInsertableObjectState(const ByteReader& reader) {
    // The copy does the reading, so the caller's reader stays put; a document length of 100
    // measures 108.
    ByteReader copy = reader;
    FG_TRY(InsertableObjectState state, readInsertableObjectState(copy));
    return state.wireSize();
}

Done writeInsertableObjectState(ByteWriter& writer, const InsertableObjectState& state) {
    if (state.document.size() > UINT32_MAX) return Message("a document too long for an object's state");
    writer.u32(InsertableObjectState::kStateTag).u32(static_cast<std::uint32_t>(state.document.size()));
    writer.bytes(state.document);
    return success();
}

}  // namespace fg::formats::ole
