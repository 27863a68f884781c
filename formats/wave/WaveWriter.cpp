/*
 * Writes one fixed layout. The format and sample size are checked first, so every size written
 * agrees with the others and fits its 32-bit field.
 */
#include "formats/wave/WaveWriter.h"

#include "formats/wave/WaveChunks.h"

#include <cstdint>
#include <limits>

namespace fg::formats {

using namespace wave_chunks;

Made<ByteVector> writeWave(const WaveFormat& format, Bytes samples) {
    if (auto pcm = format.checkPcm(); !pcm.ok()) return Message("not a consistent PCM format: " + pcm.error().what);
    if (samples.size() % format.nBlockAlign != 0) return Message("the samples are not whole frames");

    const std::uint64_t dataPad = samples.size() % 2;
    const std::uint64_t fmtChunk = chunkHeaderSize + waveFormatExSize;
    const std::uint64_t factChunk = chunkHeaderSize + factSize;
    const std::uint64_t dataChunk = chunkHeaderSize + samples.size() + dataPad;
    // Example: 3 bytes of 8-bit mono have a pad of 1, so riffSize is 4 + 26 + 12 + 12 = 54 and the
    // file is 62 bytes.
    const std::uint64_t riffSize = formTypeSize + fmtChunk + factChunk + dataChunk;
    if (riffSize > std::numeric_limits<std::uint32_t>::max())
        return Message("too many samples for a RIFF file");
    // Fits 32 bits: it is at most the sample byte count, which riffSize already bounds.
    const auto frameCount = static_cast<std::uint32_t>(samples.size() / format.nBlockAlign);

    ByteWriter out(static_cast<std::size_t>(chunkHeaderSize + riffSize));
    out.bytes(RIFF).u32(static_cast<std::uint32_t>(riffSize)).bytes(WAVE);
    out.bytes(FMT).u32(static_cast<std::uint32_t>(waveFormatExSize));
    out.u16(format.wFormatTag)
        .u16(format.nChannels)
        .u32(format.nSamplesPerSec)
        .u32(format.nAvgBytesPerSec)
        .u16(format.nBlockAlign)
        .u16(format.wBitsPerSample)
        .u16(0);  // cbSize
    out.bytes(FACT).u32(static_cast<std::uint32_t>(factSize)).u32(frameCount);
    // The size field counts the samples but not the pad byte after an odd count.
    out.bytes(DATA).u32(static_cast<std::uint32_t>(samples.size())).bytes(samples).zeros(dataPad);
    return std::move(out).finish();
}

}  // namespace fg::formats
