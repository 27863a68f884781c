// Reads arbitrary bytes as both kinds of stored object data and restores the
// embedded object from whatever document they announce.
#include "formats/ole/ObjectDataHeader.h"
#include "formats/ole/EmbeddedObject.h"
#include "formats/ole/InsertableObjectState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fg::formats;
    Bytes bytes{reinterpret_cast<const std::byte*>(data), size};
    ByteReader container(bytes);
    if (auto read = ole::readContainerObjectData(container); read.ok()) {
        if (container.offset() != ole::ObjectDataHeader::kHeaderLength + read->compoundFile.size()) __builtin_trap();
        (void)ole::restoreEmbeddedObject(read->compoundFile);
    }
    ByteReader state(bytes);
    if (auto read = ole::readInsertableObjectState(state); read.ok()) {
        if (state.offset() != ole::InsertableObjectState::kHeaderLength + read->document.size()) __builtin_trap();
        (void)ole::restoreEmbeddedObject(read->document);
    }
    return 0;
}
