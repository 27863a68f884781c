#pragma once
// The \1Ole10Native stream (OLENativeStream): the native data of an object
// converted from OLE 1, behind its 32-bit length.

#include "formats/core/ByteWriter.h"

#include <string_view>

namespace fg::formats::ole {

struct OleNativeStream {
    static constexpr std::u16string_view kStreamName = u"\u0001Ole10Native";
    static constexpr std::size_t kSizeField = 4;

    Bytes nativeData;

    // The length must be exactly what follows it in the stream. The result
    // views `stream`.
    static Result<OleNativeStream> read(Bytes stream);
    ByteVector write() const;
};

}  // namespace fg::formats::ole
