// Reads arbitrary bytes as an insertable object's stored state, restores the
// embedded object and takes from it what its server would be given.
#include "formats/ole/EmbeddedObject.h"
#include "formats/ole/InsertableObjectState.h"
#include "screens/common/ServerDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fg;
    formats::Bytes bytes{reinterpret_cast<const std::byte*>(data), size};
    formats::ByteReader reader(bytes);
    auto state = formats::ole::readInsertableObjectState(reader);
    if (!state.ok()) return 0;
    auto object = formats::ole::restoreEmbeddedObject(state->document);
    if (!object.ok()) return 0;
    (void)screens::objectClassOf(*object);
    if (auto document = screens::ServerDocument::of(*object); document.ok()) {
        // Whatever is handed on comes out of the document: it cannot be longer.
        if (document->bytes().size() > state->document.size()) __builtin_trap();
    }
    return 0;
}
