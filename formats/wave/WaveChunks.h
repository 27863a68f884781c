#pragma once
// Chunk identifiers and sizes of the RIFF WAVE layout.

#include "formats/core/ByteReader.h"

#include <cstddef>

namespace fg::formats::wave_chunks {

inline constexpr auto RIFF = tag("RIFF");
inline constexpr auto WAVE = tag("WAVE");
inline constexpr auto FMT = tag("fmt ");
inline constexpr auto FACT = tag("fact");
inline constexpr auto DATA = tag("data");

// A chunk header: the identifier, then the 32-bit size of the body.
inline constexpr std::size_t chunkHeaderSize = 8;
// The form type that opens the RIFF chunk's body.
inline constexpr std::size_t formTypeSize = 4;
// "fmt " bodies: PCMWAVEFORMAT, and WAVEFORMATEX with its cbSize.
// wFormatTag, nChannels, nSamplesPerSec, nAvgBytesPerSec, nBlockAlign,
// wBitsPerSample; then cbSize.
inline constexpr std::size_t pcmWaveFormatSize = 2 + 2 + 4 + 4 + 2 + 2;
inline constexpr std::size_t waveFormatExSize = pcmWaveFormatSize + 2;
inline constexpr std::size_t factSize = 4;

}  // namespace fg::formats::wave_chunks
