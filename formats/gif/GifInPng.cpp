/*
 * Builds the data of the "msOG" chunk that carries a GIF inside a PNG, and finds that GIF again by
 * walking the chunks with readPngChunks.
 */
#include "formats/gif/GifInPng.h"

#include "formats/gif/PngChunks.h"

#include <algorithm>
#include <optional>

namespace fg::formats {

ByteVector officeGifChunkData(Bytes gif) {
    ByteWriter out(officeGifPrefix.size() + gif.size());
    // The chunk data is just the prefix text followed by the GIF bytes, with no length or
    // terminator of its own.
    out.text(officeGifPrefix).bytes(gif);
    return std::move(out).finish();
}

Result<Bytes> readOfficeGif(Bytes png) {
    FG_TRY(std::vector<PngChunk> chunks, readPngChunks(png));
    std::optional<Bytes> found;
    for (const PngChunk& chunk : chunks) {
        if (chunk.type != officeGifChunkType) continue;
        // Error offsets give where the chunk's data starts within png, computed from the chunk's
        // view into it.
        const auto offset = static_cast<std::size_t>(chunk.data.data() - png.data());
        if (found) return Error{"second msOG chunk", offset};
        const Bytes prefix = asBytes(officeGifPrefix);
        if (chunk.data.size() < prefix.size() || !std::equal(prefix.begin(), prefix.end(), chunk.data.begin()))
            return Error{"msOG chunk without its MSOFFICE9.0 prefix", offset};
        // The result is a view into png's own bytes, so png must outlive it.
        found = chunk.data.subspan(prefix.size());
    }
    if (!found) return Error{"no msOG chunk", 0};
    return *found;
}

}  // namespace fg::formats
