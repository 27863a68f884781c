#pragma once
// The folder of built assets, and reading a file of it.

#include "formats/core/ByteWriter.h"

#include <string>

namespace fg::test {

// The folder the build writes the assets to (FG_WISHES_ASSETS).
std::string wishesAssetFolder();
formats::ByteVector readFile(const std::string& path);
// A file of the built assets; empty when it cannot be read.
formats::ByteVector readWishesAsset(const std::string& name);

}  // namespace fg::test
