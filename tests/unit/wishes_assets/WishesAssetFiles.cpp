/*
 * Locates the built assets through FG_WISHES_ASSETS and reads files whole into bytes.
 * readWishesAsset joins the two.
 */
#include "WishesAssetFiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fg::test {

std::string wishesAssetFolder() {
    const char* folder = std::getenv("FG_WISHES_ASSETS");
    // When the variable is unset the folder is empty, so asset paths become "/name".
    return folder == nullptr ? std::string() : folder;
}

formats::ByteVector readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A stream that failed to open yields no characters, so the result is empty.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto* begin = reinterpret_cast<const std::byte*>(bytes.data());
    return formats::ByteVector(begin, begin + bytes.size());
}

formats::ByteVector readWishesAsset(const std::string& name) { return readFile(wishesAssetFolder() + "/" + name); }

}  // namespace fg::test
