#pragma once
// A WAVE file's chunks as the tests look at them, whatever its audio: the
// format chunk's fields, the fact chunk's sample count, the INFO title and
// the data chunk. The program's own WAVE reader takes PCM only; the
// presentations also hold MPEG audio in a WAVE, which is walked here.

#include "formats/core/ByteReader.h"
#include "formats/core/Result.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fg::testing {

struct RiffWave {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    // The format chunk's cbSize and, for MPEG Layer III, its first field.
    std::optional<std::uint16_t> extraSize;
    std::optional<std::uint16_t> mpegId;
    std::optional<std::uint32_t> factSamples;
    std::string title;  // INAM of the LIST INFO chunk, without its NUL
    formats::Bytes data;
};

// Every read is bounds-checked; chunks must lie inside the RIFF chunk.
formats::Result<RiffWave> readRiffWave(formats::Bytes file);

}  // namespace fg::testing
