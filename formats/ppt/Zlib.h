#pragma once
// zlib streams (a 2-byte header, deflate data, an Adler-32 check), as
// embedded documents and compressed metafiles are stored.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"

namespace fg::formats::ppt {

// reserveFront: zero bytes left before the stream, for a header the
// caller fills in, so that the stream is never copied.
ByteVector zlibCompress(Bytes data, std::size_t reserveFront = 0);
// Fails on a damaged stream or one that does not give exactly `size` bytes.
Result<ByteVector> zlibDecompress(Bytes stream, std::size_t size);

}  // namespace fg::formats::ppt
