/*
 * Loads a named file from assets/wrong_code_sound under the FG_SOURCE_DIR environment variable as
 * bytes, giving an empty vector when the variable is unset or the file cannot be opened.
 */
#include "AssetFile.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fg::test {

formats::ByteVector readSoundAsset(const std::string& name) {
    const char* root = std::getenv("FG_SOURCE_DIR");
    if (root == nullptr) return {};
    std::ifstream in(std::string(root) + "/assets/wrong_code_sound/" + name, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    formats::ByteVector out(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<std::byte>(bytes[i]);
    return out;
}

}  // namespace fg::test
