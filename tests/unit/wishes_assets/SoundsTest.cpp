// The applause and the song as built. The applause is PCM that our WAVE
// reader takes; the song's WAVE holds MPEG audio, so its chunks are walked
// by the tests' own walker and its data frame by frame.

#include "WishesAssetFiles.h"

#include "formats/core/ByteReader.h"
#include "formats/wave/WaveReader.h"
#include "tests/support/RiffWave.h"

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
    auto song = testing::readRiffWave(file);
    ASSERT_TRUE(song.ok()) << song.error().describe();
    EXPECT_EQ(song->formatTag, 0x0055);
    EXPECT_EQ(song->channels, 1);
    EXPECT_EQ(song->samplesPerSecond, 11025u);
    EXPECT_EQ(song->bytesPerSecond, 2500u);
    EXPECT_EQ(song->extraSize, 12);
    EXPECT_EQ(song->mpegId, 1);
    EXPECT_EQ(song->factSamples, 2601051u);
    EXPECT_NEAR(*song->factSamples / 11025.0, 236, 0.5);
    EXPECT_FALSE(song->title.empty());

    auto census = walkFrames(song->data);
    ASSERT_TRUE(census.ok()) << census.error().describe();
    // 576 samples a frame: the song's samples and the encoder's delay and
    // padding, no more.
    EXPECT_GE(census->frames * 576, 2601051);
    EXPECT_LE(census->frames * 576, 2601051 + 3 * 576);
    // Frames of 16 and 24 kbit/s only, about 2,500 bytes a second in all.
    EXPECT_EQ(census->bitRates[16] + census->bitRates[24], census->frames);
    EXPECT_GT(census->bitRates[16], census->frames / 3);
    EXPECT_GT(census->bitRates[24], census->frames / 3);
    EXPECT_NEAR(static_cast<double>(census->bytes) / (*song->factSamples / 11025.0), 2500, 250);
}

}  // namespace
}  // namespace fg::test
