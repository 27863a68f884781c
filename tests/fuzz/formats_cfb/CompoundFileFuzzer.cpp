// Opens arbitrary bytes as a compound file and reads every stream it lists.
#include "formats/cfb/CompoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fg::formats;
    auto file = cfb::CompoundFile::open({reinterpret_cast<const std::byte*>(data), size});
    if (!file.ok()) return 0;
    for (const cfb::DirectoryEntry& entry : file->entries()) {
        if (!entry.isStream()) continue;
        auto stream = file->readStream(entry);
        if (stream.ok() && file->parent(entry) == nullptr) __builtin_trap();  // only tree streams are readable
        if (stream.ok() && stream->size() != entry.streamSize) __builtin_trap();
        (void)file->children(entry);
    }
    (void)file->validate();
    (void)file->find(u"\u0001Ole");
    return 0;
}
