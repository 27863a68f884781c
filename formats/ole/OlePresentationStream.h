#pragma once
// The \2OlePres000 stream (OLEPresentationStream): one cached picture of the
// object with its clipboard format, aspect and size.

#include "formats/ole/ClipboardFormat.h"

#include <string_view>

namespace fg::formats::ole {

inline constexpr std::uint32_t DVASPECT_CONTENT = 1;
inline constexpr std::uint32_t DVASPECT_ICON = 4;
inline constexpr std::uint32_t ADVF_NODATA = 1;
inline constexpr std::uint32_t ADVF_PRIMEFIRST = 2;

struct OlePresentationStream {
    static constexpr std::u16string_view kStreamName = u"\u0002OlePres000";
    static constexpr std::uint32_t kTocSignature = 0x494E414E;  // "NANI"
    static constexpr std::size_t kReserved2Size = 18;

    ClipboardFormat clipboardFormat = ClipboardFormat::standardFormat(CF_METAFILEPICT);
    Bytes targetDevice;  // empty: no target device
    std::uint32_t aspect = DVASPECT_CONTENT;
    std::int32_t lindex = -1;
    std::uint32_t advf = 0;
    std::uint32_t width = 0;   // HIMETRIC
    std::uint32_t height = 0;  // HIMETRIC
    Bytes data;                // the picture (for CF_METAFILEPICT a metafile without placeable header)
    std::uint32_t tocEntryCount = 0;

    // Views into `stream`, which must outlive the result. The reserved bytes
    // and the table of contents after the picture may be missing; the
    // entries of a table of contents are not read.
    static Result<OlePresentationStream> read(Bytes stream);
    std::size_t wireSize() const;
    // Writes the picture with its 18 reserved bytes and an empty table of contents.
    ByteVector write() const;
};

}  // namespace fg::formats::ole
