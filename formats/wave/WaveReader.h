#pragma once
// Reads a RIFF WAVE file of PCM samples. Every chunk must lie within the
// RIFF chunk and within the file; unknown chunks are skipped. The samples are
// returned as a view into the input, not copied.

#include "formats/core/ByteReader.h"
#include "formats/core/Result.h"
#include "formats/wave/WaveFormat.h"

#include <cstdint>
#include <optional>

namespace fg::formats {

struct WaveFile {
    WaveFormat format;
    // The "fact" chunk's sample count, when the file has one.
    std::optional<std::uint32_t> factSampleCount;
    // The "data" chunk's bytes: whole sample frames of format.nBlockAlign bytes.
    Bytes samples;

    std::size_t frameCount() const { return samples.size() / format.nBlockAlign; }
};

Result<WaveFile> readWave(Bytes file);

}  // namespace fg::formats
