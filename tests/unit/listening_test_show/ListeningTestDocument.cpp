/*
 * Loads the listening test's compound file from the stored greeting object. The object file is
 * read from FG_ASSETS_DIR, or from a relative "assets" folder, only on the first call, and its
 * bytes are cached. A missing file or unparsable object data throws std::runtime_error.
 */
#include "tests/unit/listening_test_show/ListeningTestDocument.h"

#include "formats/ole/ObjectDataHeader.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fg::testing {

formats::Bytes listeningTestFile() {
    static const formats::ByteVector objectData = [] {
        const char* assets = std::getenv("FG_ASSETS_DIR");
        const std::string path = std::string(assets ? assets : "assets") + "/greeting/listening-test.obj";
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + path);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto* first = reinterpret_cast<const std::byte*>(bytes.data());
        return formats::ByteVector(first, first + bytes.size());
    }();
    // Only the raw file is cached; the container's object data is parsed again on every call.
    formats::ByteReader in(objectData);
    auto data = formats::ole::readContainerObjectData(in);
    if (!data.ok()) throw std::runtime_error("no object data: " + data.error().describe());
    return data->compoundFile;
}

}  // namespace fg::testing
