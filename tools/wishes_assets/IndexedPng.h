#pragma once
// A palette PNG (colour type 3) of 4 or 8 bits a pixel, deflated with
// Debian's zlib at a fixed level, with a tRNS chunk for a see-through index
// and any further chunks placed between the image data and IEND.

#include "formats/core/ByteWriter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fg::tools {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    // Colours 0xRRGGBB; at most 16 for 4 bits a pixel, 256 for 8.
    std::vector<std::uint32_t> colours;
    std::optional<std::uint8_t> transparentIndex;
    std::vector<std::uint8_t> indices;
};

formats::ByteVector encodeIndexedPng(const IndexedPicture& picture, int bitDepth,
                                     const std::vector<std::pair<std::string, formats::ByteVector>>& extraChunks = {});

}  // namespace fg::tools
