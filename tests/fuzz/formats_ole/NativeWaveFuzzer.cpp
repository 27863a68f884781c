// A stored sound object as the program hands it to a player: the insertable
// object's state, its compound document, the \1Ole10Native stream in it,
// and the WAVE file that stream holds.
#include "formats/ole/EmbeddedObject.h"
#include "formats/ole/InsertableObjectState.h"
#include "formats/ole/OleNativeStream.h"
#include "formats/wave/WaveReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fg::formats;
    ByteReader reader(Bytes{reinterpret_cast<const std::byte*>(data), size});
    auto state = ole::readInsertableObjectState(reader);
    if (!state.ok()) return 0;
    auto object = ole::restoreEmbeddedObject(state->document);
    if (!object.ok()) return 0;
    const cfb::DirectoryEntry* native = object->storage().find(ole::OleNativeStream::kStreamName);
    if (native == nullptr) return 0;
    auto stream = object->storage().readStream(*native);
    if (!stream.ok()) return 0;
    auto nativeData = ole::OleNativeStream::read(*stream);
    if (!nativeData.ok()) return 0;
    auto wave = readWave(nativeData->nativeData);
    if (wave.ok() && wave->samples.size() % wave->format.nBlockAlign != 0) __builtin_trap();
    return 0;
}
