#pragma once
// A WAVE file that holds MPEG Layer III audio (format tag 0x0055): the
// "fmt " chunk is an MPEGLAYER3WAVEFORMAT (WAVEFORMATEX and its 12 extra
// bytes), a "fact" chunk gives the count of samples, a LIST INFO chunk the
// title and a comment, and the "data" chunk the MPEG frames as they are.

#include "formats/core/ByteWriter.h"

#include <cstdint>
#include <string>

namespace fg::tools {

inline constexpr std::uint16_t WAVE_FORMAT_MPEGLAYER3 = 0x0055;

struct MpegWaveInfo {
    std::uint16_t channels = 1;
    std::uint32_t samplesPerSec = 11025;
    // The nominal bit rate, bits a second.
    std::uint32_t bitRate = 20000;
    std::uint32_t sampleCount = 0;
    std::string title;
    std::string comment;
};

formats::ByteVector writeMpegWave(const MpegWaveInfo& info, formats::Bytes frames);

}  // namespace fg::tools
