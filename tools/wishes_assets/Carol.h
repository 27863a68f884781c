#pragma once
// The song of the photo show: the traditional English carol "We Wish You a
// Merry Christmas", played ten times through by a small synthesizer (bells,
// a soft organ and a music box in turns, with chords, bass and sleigh
// bells), 16-bit PCM at 11,025 Hz, mono, 2,601,051 samples (about 236 s).

#include <cstdint>
#include <vector>

namespace fg::tools {

inline constexpr std::uint32_t songRate = 11025;
inline constexpr std::size_t songSamples = 2601051;

std::vector<std::int16_t> synthesizeCarol();

}  // namespace fg::tools
