#pragma once
// The format of a WAVE file's samples, as its "fmt " chunk stores it
// (the WAVEFORMATEX fields).

#include "formats/core/Result.h"

#include <cstdint>

namespace fg::formats {

constexpr std::uint16_t WAVE_FORMAT_PCM = 1;

struct WaveFormat {
    std::uint16_t wFormatTag = WAVE_FORMAT_PCM;
    std::uint16_t nChannels = 1;
    std::uint32_t nSamplesPerSec = 8000;
    std::uint32_t nAvgBytesPerSec = 8000;
    std::uint16_t nBlockAlign = 1;
    std::uint16_t wBitsPerSample = 8;

    // The PCM format of the given layout, its byte rate and block alignment
    // derived from it so that they cannot disagree.
    static WaveFormat pcm(std::uint16_t channels, std::uint32_t samplesPerSec, std::uint16_t bitsPerSample);

    // Succeeds when this is a PCM format whose block alignment and byte rate
    // follow from its channels, sample rate and sample width; the error
    // names the first field that does not.
    Status checkPcm() const;

    bool operator==(const WaveFormat&) const = default;
};

}  // namespace fg::formats
