/*
 * Reads a file of the greeting assets once per test run into a static cache. It then parses the
 * file's container object data header and returns the compound file inside it.
 */
#include "tests/support/GreetingObject.h"

#include "formats/ole/ObjectDataHeader.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace fg::testing {

formats::Bytes greetingObjectFile(const std::string& objectFile) {
    static std::map<std::string, formats::ByteVector> read;
    auto [stored, added] = read.try_emplace(objectFile);
    if (added) {
        const char* assets = std::getenv("FG_ASSETS_DIR");
        const std::string path = std::string(assets ? assets : "assets") + "/greeting/" + objectFile;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            // The failed entry is removed, so a later call tries the file again instead of parsing
            // empty bytes.
            read.erase(stored);
            throw std::runtime_error("cannot read " + path);
        }
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto* first = reinterpret_cast<const std::byte*>(bytes.data());
        stored->second.assign(first, first + bytes.size());
    }
    // Parsing runs on every call, so each caller gets its own check of the cached bytes.
    formats::ByteReader in(stored->second);
    auto data = formats::ole::readContainerObjectData(in);
    if (!data.ok()) throw std::runtime_error(objectFile + " has no object data: " + data.error().describe());
    return data->compoundFile;
}

}  // namespace fg::testing
