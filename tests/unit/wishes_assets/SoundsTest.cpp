// The applause and the song as built. The applause is PCM that our WAVE
// reader takes; the song's WAVE holds MPEG audio, so its chunks are walked
// here and its data walked frame by frame.

#include "WishesAssetFiles.h"

#include "formats/core/ByteReader.h"
#include "formats/wave/WaveReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace fg::test {
namespace {

using formats::ByteReader;
using formats::Bytes;

TEST(WishesSounds, ApplauseIsThreeAndAHalfSecondsOf8BitPcmAt8000Hz) {
    const formats::ByteVector file = readWishesAsset("applause.wav");
    auto wave = formats::readWave(file);
    ASSERT_TRUE(wave.ok()) << wave.error().describe();
    EXPECT_EQ(wave->format, formats::WaveFormat::pcm(1, 8000, 8));
    EXPECT_EQ(wave->frameCount(), 28015u);
    EXPECT_NEAR(static_cast<double>(wave->frameCount()) / 8000, 3.5, 0.01);
    const auto [low, high] = std::minmax_element(wave->samples.begin(), wave->samples.end());
    EXPECT_GT(static_cast<int>(*high) - static_cast<int>(*low), 200) << "loud claps";
}

struct SongWave {
    std::uint16_t formatTag = 0, channels = 0, extraSize = 0, mpegId = 0;
    std::uint32_t samplesPerSec = 0, avgBytesPerSec = 0, factSamples = 0;
    std::string title;
    Bytes frames;
};

// Walks the chunks of the RIFF form; every read is checked.
formats::Result<SongWave> readSongWave(Bytes file) {
    ByteReader in(file);
    FG_CHECK(in.expect(formats::tag("RIFF"), "RIFF"));
    FG_TRY(std::uint32_t riffSize, in.u32());
    FG_TRY(ByteReader riff, in.sub(riffSize));
    FG_CHECK(riff.expect(formats::tag("WAVE"), "WAVE"));
    SongWave song;
    while (!riff.atEnd()) {
        FG_TRY(Bytes id, riff.bytes(4));
        FG_TRY(std::uint32_t size, riff.u32());
        FG_TRY(ByteReader chunk, riff.sub(size));
        if (size % 2 != 0 && !riff.atEnd()) FG_CHECK(riff.skip(1));
        const std::string name(reinterpret_cast<const char*>(id.data()), 4);
        if (name == "fmt ") {
            FG_TRY(song.formatTag, chunk.u16());
            FG_TRY(song.channels, chunk.u16());
            FG_TRY(song.samplesPerSec, chunk.u32());
            FG_TRY(song.avgBytesPerSec, chunk.u32());
            FG_CHECK(chunk.skip(4));  // block align, bits per sample
            FG_TRY(song.extraSize, chunk.u16());
            FG_TRY(song.mpegId, chunk.u16());
        } else if (name == "fact") {
            FG_TRY(song.factSamples, chunk.u32());
        } else if (name == "LIST") {
            FG_CHECK(chunk.expect(formats::tag("INFO"), "INFO"));
            while (!chunk.atEnd()) {
                FG_TRY(Bytes infoId, chunk.bytes(4));
                FG_TRY(std::uint32_t infoSize, chunk.u32());
                FG_TRY(Bytes text, chunk.bytes(infoSize));
                if (infoSize % 2 != 0) FG_CHECK(chunk.skip(1));
                if (std::string(reinterpret_cast<const char*>(infoId.data()), 4) == "INAM" && infoSize > 0)
                    song.title.assign(reinterpret_cast<const char*>(text.data()), infoSize - 1);
            }
        } else if (name == "data") {
            song.frames = chunk.data();
        }
    }
    return song;
}

struct FrameCensus {
    int frames = 0;
    std::size_t bytes = 0;
    std::map<int, int> bitRates;  // kbit/s -> frames
};

// Walks MPEG-2.5 Layer III mono frames at 11,025 Hz to the very end.
formats::Result<FrameCensus> walkFrames(Bytes data) {
    // Bit rates of MPEG-2 and 2.5 Layer III by index, kbit/s.
    constexpr std::array<int, 15> kbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    ByteReader in(data);
    FrameCensus census;
    while (!in.atEnd()) {
        const std::size_t start = in.offset();
        FG_TRY(Bytes header, in.bytes(4));
        const auto h = static_cast<std::uint32_t>(header[0]) << 24 | static_cast<std::uint32_t>(header[1]) << 16 |
                       static_cast<std::uint32_t>(header[2]) << 8 | static_cast<std::uint32_t>(header[3]);
        if (h >> 21 != 0x7FF) return in.fail("no frame sync");
        if ((h >> 19 & 3) != 0) return in.fail("not MPEG-2.5");
        if ((h >> 17 & 3) != 1) return in.fail("not Layer III");
        if ((h >> 10 & 3) != 0) return in.fail("not 11,025 Hz");
        if ((h >> 6 & 3) != 3) return in.fail("not mono");
        const std::size_t index = h >> 12 & 15;
        if (index == 0 || index >= kbps.size()) return in.fail("bad bit rate index");
        const std::size_t size = 72000u * static_cast<std::size_t>(kbps[index]) / 11025 + (h >> 9 & 1);
        FG_CHECK(in.seek(start));
        FG_CHECK(in.skip(size));
        ++census.frames;
        census.bytes += size;
        ++census.bitRates[kbps[index]];
    }
    return census;
}

TEST(WishesSounds, SongIsMpeg25LayerIIIMonoOfAbout236Seconds) {
    const formats::ByteVector file = readWishesAsset("song.wav");
    auto song = readSongWave(file);
    ASSERT_TRUE(song.ok()) << song.error().describe();
    EXPECT_EQ(song->formatTag, 0x0055);
    EXPECT_EQ(song->channels, 1);
    EXPECT_EQ(song->samplesPerSec, 11025u);
    EXPECT_EQ(song->avgBytesPerSec, 2500u);
    EXPECT_EQ(song->extraSize, 12);
    EXPECT_EQ(song->mpegId, 1);
    EXPECT_EQ(song->factSamples, 2601051u);
    EXPECT_NEAR(song->factSamples / 11025.0, 236, 0.5);
    EXPECT_FALSE(song->title.empty());

    auto census = walkFrames(song->frames);
    ASSERT_TRUE(census.ok()) << census.error().describe();
    // 576 samples a frame: the song's samples and the encoder's delay and
    // padding, no more.
    EXPECT_GE(census->frames * 576, 2601051);
    EXPECT_LE(census->frames * 576, 2601051 + 3 * 576);
    // Frames of 16 and 24 kbit/s only, about 2,500 bytes a second in all.
    EXPECT_EQ(census->bitRates[16] + census->bitRates[24], census->frames);
    EXPECT_GT(census->bitRates[16], census->frames / 3);
    EXPECT_GT(census->bitRates[24], census->frames / 3);
    EXPECT_NEAR(static_cast<double>(census->bytes) / (song->factSamples / 11025.0), 2500, 250);
}

}  // namespace
}  // namespace fg::test
