/*
 * Parses a RIFF WAVE file by walking the chunks inside the RIFF body. It keeps at most one fmt,
 * one fact and one data chunk, and fails on a duplicate. readFormat validates the fmt body through
 * WaveFormat::checkPcm. The data chunk is accepted only after the format, since its size must be a
 * whole number of frames. Errors carry the absolute offset of the chunk or field at fault.
 */
#include "formats/wave/WaveReader.h"

#include "formats/wave/WaveChunks.h"

#include <algorithm>
#include <string>

namespace fg::formats {

using namespace wave_chunks;

namespace {

// Keeps printable ASCII and shows any other byte as '?', so a damaged identifier still gives a
// readable quoted name in messages.
std::string chunkName(Bytes id) {
    std::string name;
    for (std::byte b : id) {
        auto c = static_cast<char>(b);
        name += (c >= ' ' && c <= '~') ? c : '?';
    }
    return "'" + name + "'";
}

bool isChunk(Bytes id, const std::array<std::byte, 4>& expected) {
    return std::equal(id.begin(), id.end(), expected.begin(), expected.end());
}

Result<WaveFormat> readFormat(ByteReader chunk) {
    const std::size_t start = chunk.absoluteOffset();
    // Only the 16-byte PCMWAVEFORMAT and the 18-byte form ending in cbSize are accepted; a longer
    // WAVEFORMATEX is rejected here.
    if (chunk.size() != pcmWaveFormatSize && chunk.size() != waveFormatExSize)
        return Error{"fmt chunk of " + std::to_string(chunk.size()) + " bytes; expected 16 or 18", start};
    WaveFormat format;
    FG_TRY(format.wFormatTag, chunk.u16());
    FG_TRY(format.nChannels, chunk.u16());
    FG_TRY(format.nSamplesPerSec, chunk.u32());
    FG_TRY(format.nAvgBytesPerSec, chunk.u32());
    FG_TRY(format.nBlockAlign, chunk.u16());
    FG_TRY(format.wBitsPerSample, chunk.u16());
    if (!chunk.atEnd()) {
        // The 18-byte form ends in cbSize, the count of extra format bytes
        // that would follow; a PCM format has none.
        FG_TRY(std::uint16_t cbSize, chunk.u16());
        if (cbSize != 0)
            return Error{"fmt chunk announces " + std::to_string(cbSize) + " extra format bytes it does not hold",
                         start};
    }
    // checkPcm reports offset 0, so its message is re-raised at this chunk's start.
    if (auto pcm = format.checkPcm(); !pcm.ok()) return Error{pcm.error().what, start};
    return format;
}

}  // namespace

Result<WaveFile> readWave(Bytes file) {
    ByteReader reader(file);
    // Twelve bytes: the RIFF chunk header and the form type.
    if (file.size() < chunkHeaderSize + formTypeSize)
        return reader.fail("file of " + std::to_string(file.size()) + " bytes is too short for a RIFF WAVE header");
    FG_CHECK(reader.expect(RIFF, "RIFF chunk"));
    FG_TRY(std::uint32_t riffSize, reader.u32());
    // A RIFF size larger than the file is an error rather than cut to fit, and bytes after the
    // RIFF chunk are never read.
    if (riffSize > reader.remaining())
        return reader.fail("RIFF size " + std::to_string(riffSize) + " exceeds the " +
                           std::to_string(reader.remaining()) + " bytes after its header");
    FG_TRY(ByteReader riff, reader.sub(riffSize));
    FG_CHECK(riff.expect(WAVE, "WAVE form type"));

    std::optional<WaveFormat> format;
    std::optional<std::uint32_t> factSampleCount;
    std::optional<Bytes> samples;
    while (!riff.atEnd()) {
        if (riff.remaining() < chunkHeaderSize)
            return riff.fail("chunk header cut short: " + std::to_string(riff.remaining()) +
                             " bytes left in the RIFF chunk");
        const std::size_t chunkStart = riff.absoluteOffset();
        FG_TRY(Bytes id, riff.bytes(4));
        FG_TRY(std::uint32_t size, riff.u32());
        if (size > riff.remaining())
            return Error{chunkName(id) + " chunk size " + std::to_string(size) + " exceeds the " +
                             std::to_string(riff.remaining()) + " bytes left in the RIFF chunk",
                         chunkStart};
        // sub takes the body out of riff, so a chunk whose identifier matches none below falls
        // through and is skipped.
        FG_TRY(ByteReader chunk, riff.sub(size));

        if (isChunk(id, FMT)) {
            if (format) return Error{"second fmt chunk", chunkStart};
            FG_TRY(WaveFormat read, readFormat(chunk));
            format = read;
        } else if (isChunk(id, FACT)) {
            if (factSampleCount) return Error{"second fact chunk", chunkStart};
            // Bytes of the fact body past its first four are ignored.
            if (size < factSize)
                return Error{"fact chunk of " + std::to_string(size) + " bytes; expected at least 4", chunkStart};
            FG_TRY(std::uint32_t count, chunk.u32());
            factSampleCount = count;
        } else if (isChunk(id, DATA)) {
            if (samples) return Error{"second data chunk", chunkStart};
            if (!format) return Error{"data chunk before the fmt chunk", chunkStart};
            // This divides by nBlockAlign, which checkPcm in readFormat has already proved
            // nonzero.
            if (size % format->nBlockAlign != 0)
                return Error{"data chunk of " + std::to_string(size) + " bytes is not a whole number of " +
                                 std::to_string(format->nBlockAlign) + "-byte frames",
                             chunkStart};
            samples = chunk.data();
        }
        // Chunks start on even offsets; the pad byte after an odd-sized
        // chunk may be missing at the very end.
        if (size % 2 != 0 && !riff.atEnd()) FG_CHECK(riff.skip(1));
    }
    // Only fmt before data is required; a fact chunk may come anywhere.
    if (!format) return riff.fail("no fmt chunk");
    if (!samples) return riff.fail("no data chunk");
    return WaveFile{*format, factSampleCount, *samples};
}

}  // namespace fg::formats
