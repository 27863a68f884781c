/*
 * Builds and checks the PCM sample format of a WAVE "fmt " chunk. pcm derives the block alignment
 * and byte rate from the channels, rate and sample width, and checkPcm demands exactly that
 * relation, so a format made by pcm passes once its fields are nonzero and in range. checkPcm runs
 * its tests in order and reports only the first that fails.
 */
#include "formats/wave/WaveFormat.h"

#include <string>

namespace fg::formats {

namespace {

constexpr std::uint16_t maxBitsPerSample = 32;

// Rounds a sample's width up to whole bytes: 12 bits take (12 + 7) / 8 = 2 bytes.
std::uint32_t bytesPerSample(std::uint16_t bitsPerSample) { return (bitsPerSample + 7u) / 8u; }

}  // namespace

WaveFormat WaveFormat::pcm(std::uint16_t channels, std::uint32_t samplesPerSec, std::uint16_t bitsPerSample) {
    WaveFormat format;
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = channels;
    format.nSamplesPerSec = samplesPerSec;
    format.wBitsPerSample = bitsPerSample;
    // Example: 2 channels of 16 bits give a 4-byte frame; at 44100 frames per second that is a
    // byte rate of 176400.
    format.nBlockAlign = static_cast<std::uint16_t>(channels * bytesPerSample(bitsPerSample));
    format.nAvgBytesPerSec = samplesPerSec * format.nBlockAlign;
    return format;
}

Status WaveFormat::checkPcm() const {
    // Errors carry offset 0 because a format has no place in a file; the reader re-raises them at
    // its chunk's start.
    auto fault = [](std::string what) -> Status { return Error{std::move(what), 0}; };
    if (wFormatTag != WAVE_FORMAT_PCM)
        return fault("format tag " + std::to_string(wFormatTag) + " is not PCM");
    if (nChannels == 0) return fault("channel count is 0");
    if (nSamplesPerSec == 0) return fault("sample rate is 0");
    if (wBitsPerSample == 0 || wBitsPerSample > maxBitsPerSample)
        return fault("bits per sample " + std::to_string(wBitsPerSample) + " outside 1 to 32");
    if (nBlockAlign == 0) return fault("block alignment is 0");
    // 64-bit products: a channel count and a rate from the file can overflow 32 bits.
    const std::uint64_t frameBytes = std::uint64_t{nChannels} * bytesPerSample(wBitsPerSample);
    if (nBlockAlign != frameBytes)
        return fault("block alignment " + std::to_string(nBlockAlign) + " does not match " +
                     std::to_string(nChannels) + " channels of " + std::to_string(wBitsPerSample) + " bits");
    if (nAvgBytesPerSec != std::uint64_t{nSamplesPerSec} * nBlockAlign)
        return fault("byte rate " + std::to_string(nAvgBytesPerSec) + " does not match " +
                     std::to_string(nSamplesPerSec) + " frames per second of " + std::to_string(nBlockAlign) +
                     " bytes");
    return success();
}

}  // namespace fg::formats
