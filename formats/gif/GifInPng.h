#pragma once
// The picture store keeps an animated GIF as a PNG of its first frame with a
// private chunk "msOG" whose data is the 11 bytes "MSOFFICE9.0" followed by
// the whole GIF file.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"

namespace fg::formats {

inline constexpr std::string_view officeGifChunkType = "msOG";
inline constexpr std::string_view officeGifPrefix = "MSOFFICE9.0";

// The data of the "msOG" chunk that carries gif.
ByteVector officeGifChunkData(Bytes gif);

// The GIF carried by a PNG: the view of the bytes after the prefix in its
// one "msOG" chunk. Errors: a PNG that does not walk, no such chunk, two of
// them, or a chunk without the prefix.
Result<Bytes> readOfficeGif(Bytes png);

}  // namespace fg::formats
