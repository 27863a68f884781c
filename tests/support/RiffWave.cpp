/*
 * Walks a RIFF WAVE file chunk by chunk, within the bounds given by the RIFF size. It fills a
 * RiffWave from the fmt, fact, LIST and data chunks and ignores all others. Any short read fails
 * the whole parse through FG_TRY and FG_CHECK.
 */
#include "tests/support/RiffWave.h"

#include <string_view>

namespace fg::testing {

using formats::ByteReader;
using formats::Bytes;

namespace {

std::string_view name(Bytes id) { return {reinterpret_cast<const char*>(id.data()), id.size()}; }

formats::Status readFormat(ByteReader chunk, RiffWave& wave) {
    FG_TRY(wave.formatTag, chunk.u16());
    FG_TRY(wave.channels, chunk.u16());
    FG_TRY(wave.samplesPerSecond, chunk.u32());
    FG_TRY(wave.bytesPerSecond, chunk.u32());
    FG_TRY(wave.blockAlign, chunk.u16());
    FG_TRY(wave.bitsPerSample, chunk.u16());
    // A 16-byte format chunk ends here, leaving extraSize and mpegId empty.
    if (chunk.atEnd()) return formats::success();
    FG_TRY(wave.extraSize, chunk.u16());
    // mpegId is read only for tag 0x0055, and only when the extra part has room for it.
    if (wave.formatTag == 0x0055 && *wave.extraSize >= 2) {
        FG_TRY(wave.mpegId, chunk.u16());
    }
    return formats::success();
}

formats::Status readInfo(ByteReader chunk, RiffWave& wave) {
    FG_CHECK(chunk.expect(formats::tag("INFO"), "INFO"));
    while (!chunk.atEnd()) {
        FG_TRY(Bytes id, chunk.bytes(4));
        FG_TRY(std::uint32_t size, chunk.u32());
        FG_TRY(Bytes text, chunk.bytes(size));
        // Sub-chunks are padded to an even size. An INAM of size 5 is followed by one pad byte,
        // which is skipped unless the list ends there.
        if (size % 2 != 0 && !chunk.atEnd()) FG_CHECK(chunk.skip(1));
        // The size counts the closing NUL, so "Song" plus its NUL (size 5) gives a four-character
        // title.
        if (name(id) == "INAM" && size > 0) wave.title.assign(reinterpret_cast<const char*>(text.data()), size - 1);
    }
    return formats::success();
}

}  // namespace

formats::Result<RiffWave> readRiffWave(Bytes file) {
    ByteReader in(file);
    FG_CHECK(in.expect(formats::tag("RIFF"), "RIFF"));
    FG_TRY(std::uint32_t riffSize, in.u32());
    // Chunks are read from this sub-reader, so none can run past the size the RIFF header gives.
    FG_TRY(ByteReader riff, in.sub(riffSize));
    FG_CHECK(riff.expect(formats::tag("WAVE"), "WAVE"));
    RiffWave wave;
    while (!riff.atEnd()) {
        FG_TRY(Bytes id, riff.bytes(4));
        FG_TRY(std::uint32_t size, riff.u32());
        FG_TRY(ByteReader chunk, riff.sub(size));
        // An odd-sized chunk carries a pad byte. A chunk that appears twice overwrites what the
        // first one set.
        if (size % 2 != 0 && !riff.atEnd()) FG_CHECK(riff.skip(1));
        if (name(id) == "fmt ") {
            FG_CHECK(readFormat(chunk, wave));
        } else if (name(id) == "fact") {
            FG_TRY(wave.factSamples, chunk.u32());
        } else if (name(id) == "LIST") {
            FG_CHECK(readInfo(chunk, wave));
        } else if (name(id) == "data") {
            wave.data = chunk.data();
        }
    }
    return wave;
}

}  // namespace fg::testing
