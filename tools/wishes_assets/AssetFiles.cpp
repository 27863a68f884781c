/*
 * Writes each kind of generated asset as a file in the given folder. Photos are encoded as JPEG,
 * decorations as animated PNG, the applause as 8-bit WAV, and the carol as WAV-wrapped MPEG frames
 * from the LAME encoder. Every writer goes through writeFile, which reports a failed path on
 * std::cerr.
 */
#include "tools/wishes_assets/AssetFiles.h"

#include "formats/wave/WaveWriter.h"
#include "tools/wishes_assets/Applause.h"
#include "tools/wishes_assets/Carol.h"
#include "tools/wishes_assets/DecorationFile.h"
#include "tools/wishes_assets/Decorations.h"
#include "tools/wishes_assets/JpegFile.h"
#include "tools/wishes_assets/LameEncoder.h"
#include "tools/wishes_assets/MpegWave.h"
#include "tools/wishes_assets/SoundIcon.h"
#include "tools/wishes_assets/WinterPhotos.h"

#include <fstream>
#include <iostream>

namespace fg::tools {

namespace {

// If the file cannot be opened, the stream is already failed: the write does nothing, and the
// message and false follow.
bool writeFile(const std::string& path, const formats::ByteVector& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::cerr << path << ": cannot write\n";
    return static_cast<bool>(out);
}

}  // namespace

bool writePhotos(const std::string& folder) {
    // Stops at the first photo that cannot be written; the files already written stay in place.
    for (const WinterPhoto& photo : winterPhotos())
        if (!writeFile(folder + "/" + photo.file, encodeJpeg(photo.paint(photo.width, photo.height), photoJpegQuality)))
            return false;
    return true;
}

bool writeDecorations(const std::string& folder) {
    for (const Decoration& decoration : decorations())
        if (!writeFile(folder + "/" + decoration.file, decorationPng(animate(decoration)))) return false;
    return true;
}

bool writeSoundIcon(const std::string& folder) { return writeFile(folder + "/sound-icon.png", soundIconPng()); }

bool writeApplause(const std::string& folder) {
    const std::vector<std::uint8_t> samples = synthesizeApplause();
    const auto* bytes = reinterpret_cast<const std::byte*>(samples.data());
    // One channel at applauseRate with 8 bits per sample, matching the unsigned bytes that
    // synthesizeApplause returns.
    const auto wave = formats::writeWave(formats::WaveFormat::pcm(1, applauseRate, 8), {bytes, samples.size()});
    return wave.ok() && writeFile(folder + "/applause.wav", wave.value());
}

bool writeSong(const std::string& lame, const std::string& folder) {
    const std::vector<std::int16_t> samples = synthesizeCarol();
    // Each 16-bit sample becomes two bytes, so reserving size × 2 covers the whole PCM block.
    formats::ByteWriter pcm(samples.size() * 2);
    for (std::int16_t s : samples) pcm.i16(s);
    const auto source = formats::writeWave(formats::WaveFormat::pcm(1, songRate, 16), pcm.buffer());
    if (!source.ok()) return false;
    // The WAV built in memory is what LAME encodes; the folder is passed along with it.
    const formats::ByteVector frames = encodeWithLame(lame, folder, source.value());
    MpegWaveInfo info;
    info.samplesPerSec = songRate;
    // lameAverageKbps is in kilobits per second, so the header's bit rate is that value times
    // 1000.
    info.bitRate = lameAverageKbps * 1000;
    info.sampleCount = static_cast<std::uint32_t>(samples.size());
    info.title = "We Wish You a Merry Christmas";
    info.comment = "A traditional English carol, played by Frostgleam's synthesizer";
    return writeFile(folder + "/song.wav", writeMpegWave(info, frames));
}

}  // namespace fg::tools
