#pragma once
// Writes PCM samples as a RIFF WAVE file in the layout the program stores:
// "RIFF" size "WAVE", an 18-byte "fmt " chunk (cbSize 0), a "fact" chunk with
// the frame count, then the "data" chunk. The header before the samples is
// 58 bytes long.

#include "formats/core/ByteWriter.h"
#include "formats/wave/WaveFormat.h"

namespace fg::formats {

// Fails when the format is not a consistent PCM format, or the samples are
// not whole frames of it, or too long for a RIFF file.
Made<ByteVector> writeWave(const WaveFormat& format, Bytes samples);

}  // namespace fg::formats
