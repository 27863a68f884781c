/*
 * Serialises a RiffFile into bytes. Each chunk is written as its id, a size field, its body, and a
 * pad byte whenever needed to reach an even length. The chunks are then wrapped in a RIFF header,
 * and any trailer follows. The helpers make fmt bodies, four-byte bodies, filler and a minimal
 * valid wave file.
 */
#include "RiffBuilder.h"

namespace fg::formats::test {

ByteVector RiffFile::bytes() const {
    ByteWriter body;
    body.text(formType);
    for (const RiffChunk& chunk : chunks) {
        // A declared size replaces only the size field; the whole body is still written, so a
        // fixture can lie about a chunk's size.
        body.text(chunk.id).u32(chunk.declaredSize.value_or(static_cast<std::uint32_t>(chunk.body.size())));
        body.bytes(chunk.body).padTo(2);
    }
    ByteWriter file;
    // The RIFF size counts the form type and the padded chunks, but not the trailer.
    file.text("RIFF").u32(declaredRiffSize.value_or(static_cast<std::uint32_t>(body.size())));
    file.bytes(body.buffer()).bytes(trailer);
    return std::move(file).finish();
}

ByteVector fmtBody(const WaveFormat& format, std::optional<std::uint16_t> cbSize) {
    ByteWriter out;
    out.u16(format.wFormatTag)
        .u16(format.nChannels)
        .u32(format.nSamplesPerSec)
        .u32(format.nAvgBytesPerSec)
        .u16(format.nBlockAlign)
        .u16(format.wBitsPerSample);
    // With cbSize left out the body stays 16 bytes; otherwise it is 18.
    if (cbSize) out.u16(*cbSize);
    return std::move(out).finish();
}

ByteVector u32Body(std::uint32_t value) { return ByteWriter().u32(value).buffer(); }

ByteVector filled(std::size_t count, std::uint8_t value) { return ByteVector(count, std::byte{value}); }

RiffFile goodFile() {
    return RiffFile{{{"fmt ", fmtBody(WaveFormat::pcm(1, 8000, 8))},
                     {"fact", u32Body(4)},
                     {"data", filled(4, 0x80)}}};
}

}  // namespace fg::formats::test
