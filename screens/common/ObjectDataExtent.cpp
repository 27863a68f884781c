#include "screens/common/ObjectDataExtent.h"

namespace fg::screens {

namespace {
// An OLE container's object: u16 header length (24), u32 document length,
// two FILETIMEs and a reserved word, then the document.
constexpr std::uint16_t kContainerHeaderLength = 24;
// An insertable object's state: u32 tag, u32 document length, the document.
constexpr std::uint32_t kInsertableStateTag = 0x0008424C;
constexpr std::size_t kInsertableHeaderLength = 8;
}  // namespace

formats::Result<formats::Bytes> takeObjectData(formats::ByteReader& in, ControlKind kind) {
    formats::ByteReader peek(in.data().subspan(in.offset()), in.absoluteOffset());
    std::size_t headerLength = 0;
    std::uint32_t documentLength = 0;
    if (kind == ControlKind::OleContainer) {
        FG_TRY(std::uint16_t declared, peek.u16());
        if (declared != kContainerHeaderLength) return peek.fail("object data header is not 24 bytes long");
        FG_TRY(documentLength, peek.u32());
        headerLength = declared;
    } else {
        FG_TRY(std::uint32_t tag, peek.u32());
        if (tag != kInsertableStateTag) return peek.fail("unknown object state tag");
        FG_TRY(documentLength, peek.u32());
        headerLength = kInsertableHeaderLength;
    }
    if (documentLength > in.remaining() - std::min(in.remaining(), headerLength))
        return in.fail("stored object longer than the description");
    return in.bytes(headerLength + documentLength);
}

}  // namespace fg::screens
