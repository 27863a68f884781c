// Reads arbitrary bytes as a WAVE file; whatever reads back is written again
// and must read back to the same format and samples.

#include "formats/wave/WaveReader.h"
#include "formats/wave/WaveWriter.h"

#include <algorithm>
#include <cstdlib>

using namespace fg::formats;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto wave = readWave(Bytes(reinterpret_cast<const std::byte*>(data), size));
    if (!wave.ok()) return 0;
    // What reads back is PCM of whole frames, which the writer takes.
    auto again = writeWave(wave->format, wave->samples);
    if (!again.ok()) std::abort();
    auto reread = readWave(*again);
    if (!reread.ok() || !(reread->format == wave->format) ||
        !std::equal(reread->samples.begin(), reread->samples.end(), wave->samples.begin(), wave->samples.end()))
        std::abort();
    return 0;
}
