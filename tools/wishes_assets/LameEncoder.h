#pragma once
// Encodes a PCM WAVE file to MPEG Layer III with Debian's lame: mono, the
// file's own sample rate (11,025 Hz gives MPEG-2.5), an average bit rate of
// 20 kbit/s, no tag frames. Lame gives the same bytes for the same input.

#include "formats/core/ByteWriter.h"

#include <string>

namespace fg::tools {

inline constexpr int lameAverageKbps = 20;

// The MPEG frames; throws std::runtime_error when lame fails. The files
// lame reads and writes are kept in workFolder only while it runs.
formats::ByteVector encodeWithLame(const std::string& lame, const std::string& workFolder,
                                   const formats::ByteVector& pcmWave);

}  // namespace fg::tools
