#pragma once
// The applause of the course advert: a crowd clapping for 3.5 s, synthesized
// as bursts of noise, as 8-bit PCM at 8,000 Hz, mono.

#include <cstdint>
#include <vector>

namespace fg::tools {

inline constexpr std::uint32_t applauseRate = 8000;
inline constexpr std::size_t applauseSamples = 28015;

// Unsigned 8-bit samples, 128 the silence.
std::vector<std::uint8_t> synthesizeApplause();

}  // namespace fg::tools
