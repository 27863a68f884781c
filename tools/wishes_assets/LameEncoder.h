#pragma once
// Encodes a PCM WAVE file to MPEG Layer III with Debian's lame: mono, the
// file's own sample rate (11,025 Hz gives MPEG-2.5), an average bit rate of
// 20 kbit/s made of 16 and 24 kbit/s frames only (20 is no rate a frame can
// have), no tag frames. Lame gives the same bytes for the same input.

#include "formats/core/ByteWriter.h"

#include <string>

namespace fg::tools {

inline constexpr int lameAverageKbps = 20;
inline constexpr int lameLowKbps = 16;
inline constexpr int lameHighKbps = 24;

// The MPEG frames; throws std::runtime_error when lame fails. The files
// lame reads and writes are kept in workFolder only while it runs.
formats::ByteVector encodeWithLame(const std::string& lame, const std::string& workFolder,
                                   const formats::ByteVector& pcmWave);

}  // namespace fg::tools
