#pragma once
// A decoration as the picture store keeps it: the GIF89a animation of its
// frames, carried in a PNG of the first frame in an "msOG" chunk.

#include "formats/core/ByteWriter.h"
#include "formats/gif/GifAnimation.h"
#include "tools/wishes_assets/Decorations.h"

namespace fg::tools {

formats::GifAnimation animate(const Decoration& decoration);
formats::ByteVector decorationPng(const formats::GifAnimation& animation);

}  // namespace fg::tools
