/*
 * Wraps MPEG Layer III frames that are already encoded in a WAVE file, and copies the frames into
 * the data chunk unchanged. writeMpegWave first adds up every chunk's length to get the RIFF size.
 * It then writes the RIFF header and the fmt, fact, LIST INFO and data chunks in one pass. The
 * sizes it adds up and the bytes it writes must stay in step. The two helpers keep the counted and
 * written INFO sub-chunks the same length.
 */
#include "tools/wishes_assets/MpegWave.h"

#include "formats/wave/WaveChunks.h"

#include <stdexcept>

namespace fg::tools {

using namespace formats::wave_chunks;

namespace {

// MPEGLAYER3WAVEFORMAT's fields after WAVEFORMATEX.
constexpr std::uint16_t mpegLayer3ExtraSize = 12;
constexpr std::uint16_t MPEGLAYER3_ID_MPEG = 1;
constexpr std::uint32_t MPEGLAYER3_FLAG_PADDING_ISO = 0;
// Samples of one MPEG-2 and 2.5 Layer III frame.
constexpr std::uint32_t samplesPerFrame = 576;
// The samples LAME puts before the first input sample (576 + 529).
constexpr std::uint16_t lameCodecDelay = 1105;

constexpr auto LIST = formats::tag("LIST");
constexpr auto INFO = formats::tag("INFO");
constexpr auto INAM = formats::tag("INAM");
constexpr auto ICMT = formats::tag("ICMT");

// An INFO sub-chunk's size: the text and its NUL, padded to even.
std::size_t infoSize(const std::string& text) { return chunkHeaderSize + (text.size() + 2) / 2 * 2; }

// The size field counts the text and its NUL but not the pad byte. An empty text gives size 1,
// then a NUL and a pad, which are the 2 body bytes infoSize counts.
void writeInfo(formats::ByteWriter& out, const std::array<std::byte, 4>& id, const std::string& text) {
    out.bytes(id).u32(static_cast<std::uint32_t>(text.size() + 1)).text(text).u8(0);
    if ((text.size() + 1) % 2 != 0) out.u8(0);
}

}  // namespace

formats::ByteVector writeMpegWave(const MpegWaveInfo& info, formats::Bytes frames) {
    const std::size_t fmtBody = waveFormatExSize + mpegLayer3ExtraSize;
    const std::size_t listBody = formTypeSize + infoSize(info.title) + infoSize(info.comment);
    const std::size_t dataPad = frames.size() % 2;
    // The sum follows the write order below: the WAVE form type, then each chunk's header and
    // body. The data pad byte is counted here, though data's size field leaves it out.
    const std::size_t riffSize = formTypeSize + chunkHeaderSize + fmtBody + chunkHeaderSize + factSize +
                                 chunkHeaderSize + listBody + chunkHeaderSize + frames.size() + dataPad;
    if (riffSize > 0xFFFFFFFFu) throw std::invalid_argument("writeMpegWave: too long for a RIFF file");
    // The average frame, the block the format names.
    const auto blockSize = static_cast<std::uint16_t>(info.bitRate / 8 * samplesPerFrame / info.samplesPerSec);

    formats::ByteWriter out(chunkHeaderSize + riffSize);
    out.bytes(RIFF).u32(static_cast<std::uint32_t>(riffSize)).bytes(WAVE);
    out.bytes(FMT).u32(static_cast<std::uint32_t>(fmtBody));
    out.u16(WAVE_FORMAT_MPEGLAYER3)
        .u16(info.channels)
        .u32(info.samplesPerSec)
        .u32(info.bitRate / 8)  // nAvgBytesPerSec
        .u16(1)                 // nBlockAlign
        .u16(0)                 // wBitsPerSample
        .u16(mpegLayer3ExtraSize);
    // These five fields make up the 12 extra bytes announced just above (2 + 4 + 2 + 2 + 2). With
    // the defaults, blockSize is 20000 / 8 * 576 / 11025 = 1440000 / 11025, truncated to 130.
    out.u16(MPEGLAYER3_ID_MPEG).u32(MPEGLAYER3_FLAG_PADDING_ISO).u16(blockSize).u16(1).u16(lameCodecDelay);
    out.bytes(FACT).u32(static_cast<std::uint32_t>(factSize)).u32(info.sampleCount);
    out.bytes(LIST).u32(static_cast<std::uint32_t>(listBody)).bytes(INFO);
    writeInfo(out, INAM, info.title);
    writeInfo(out, ICMT, info.comment);
    out.bytes(DATA).u32(static_cast<std::uint32_t>(frames.size())).bytes(frames).zeros(dataPad);
    return std::move(out).finish();
}

}  // namespace fg::tools
