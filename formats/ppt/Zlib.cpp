/*
 * Wraps zlib's one-shot compress2 and uncompress2 for whole buffers. Compression uses the best
 * level and throws logic_error on failure. Decompression needs the exact output size in advance
 * and reports any failure as an Error.
 */
#include "formats/ppt/Zlib.h"

#include <limits>
#include <stdexcept>
#include <zlib.h>

namespace fg::formats::ppt {

ByteVector zlibCompress(Bytes data, std::size_t reserveFront) {
    // compressBound returns more than its input size, so halving the limit keeps the bound inside
    // uLong.
    if (data.size() > std::numeric_limits<uLong>::max() / 2) throw std::logic_error("data too large to compress");
    // size goes in as the room available and comes back as the byte count actually written.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    ByteVector out(reserveFront + size);
    if (compress2(reinterpret_cast<Bytef*>(out.data() + reserveFront), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::logic_error("zlib could not compress");
    // Trims the buffer to the front reservation plus the actual stream length.
    out.resize(reserveFront + size);
    return out;
}

Result<ByteVector> zlibDecompress(Bytes stream, std::size_t size) {
    // Sizes that uLongf or uLong cannot hold are refused before the casts below.
    if (size > std::numeric_limits<uLongf>::max() || stream.size() > std::numeric_limits<uLong>::max())
        return Error{"compressed data too large", 0};
    ByteVector out(size);
    uLongf produced = static_cast<uLongf>(size);
    uLong consumed = static_cast<uLong>(stream.size());
    const int status = uncompress2(reinterpret_cast<Bytef*>(out.data()), &produced,
                                   reinterpret_cast<const Bytef*>(stream.data()), &consumed);
    if (status != Z_OK) return Error{"damaged zlib stream (zlib status " + std::to_string(status) + ")", 0};
    // A stream longer than size already fails above with a buffer error; this catches one that
    // gives fewer bytes.
    if (produced != size) return Error{"zlib stream gives " + std::to_string(produced) + " bytes, not " + std::to_string(size), 0};
    return out;
}

}  // namespace fg::formats::ppt
