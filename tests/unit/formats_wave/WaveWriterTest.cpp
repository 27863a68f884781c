/*
 * Tests writeWave, which turns a WaveFormat and sample bytes into a whole WAVE file. One test
 * checks an exact byte layout, and another round-trips several formats and lengths through
 * readWave. A third checks what the writer refuses. countingSamples gives bytes that differ from
 * their neighbours, so a shifted or shortened sample block would not compare equal.
 */
#include "formats/wave/WaveReader.h"
#include "formats/wave/WaveWriter.h"

#include <gtest/gtest.h>


using namespace fg::formats;

namespace {

ByteVector countingSamples(std::size_t count) {
    ByteVector samples(count);
    // i * 7 is truncated to its low byte.
    for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<std::byte>(i * 7);
    return samples;
}

}  // namespace

TEST(WaveWriter, WritesEightBitMonoWithTheFiftyEightByteHeader) {
    ByteVector samples = countingSamples(6);
    ByteVector file = writeWave(WaveFormat::pcm(1, 8000, 8), samples).value();
    // 56 = 4 (WAVE) + 26 (fmt) + 12 (fact) + 14 (data header and 6 samples). The fact count of 6
    // is the frame count for one-byte frames.
    ByteVector expected = ByteWriter()
                              .text("RIFF").u32(56).text("WAVE")
                              .text("fmt ").u32(18).u16(1).u16(1).u32(8000).u32(8000).u16(1).u16(8).u16(0)
                              .text("fact").u32(4).u32(6)
                              .text("data").u32(6).bytes(samples)
                              .buffer();
    EXPECT_EQ(file, expected);
}

TEST(WaveWriter, RoundTripsThroughTheReader) {
    struct Case {
        WaveFormat format;
        std::size_t bytes;
    };
    for (const Case& c : {Case{WaveFormat::pcm(1, 8000, 8), 35396}, Case{WaveFormat::pcm(1, 8000, 8), 3},
                          Case{WaveFormat::pcm(2, 44100, 16), 400}, Case{WaveFormat::pcm(3, 22050, 24), 27},
                          Case{WaveFormat::pcm(1, 8000, 8), 0}}) {
        SCOPED_TRACE(testing::Message() << c.format.nChannels << " channels, " << c.bytes << " bytes");
        ByteVector samples = countingSamples(c.bytes);
        ByteVector file = writeWave(c.format, samples).value();
        // An odd data chunk is followed by a pad byte, counted in the RIFF size.
        EXPECT_EQ(file.size(), 58 + c.bytes + c.bytes % 2);
        auto wave = readWave(file);
        ASSERT_TRUE(wave.ok()) << wave.error().describe();
        EXPECT_EQ(wave->format, c.format);
        // For 27 bytes of 3-channel 24-bit audio, 9-byte frames give 3.
        EXPECT_EQ(wave->factSampleCount, c.bytes / c.format.nBlockAlign);
        EXPECT_TRUE(std::equal(wave->samples.begin(), wave->samples.end(), samples.begin(), samples.end()));
    }
}

TEST(WaveWriter, RefusesWhatItCannotWriteConsistently) {
    WaveFormat byteRateWrong = WaveFormat::pcm(1, 8000, 8);
    byteRateWrong.nAvgBytesPerSec = 8001;
    EXPECT_FALSE(writeWave(byteRateWrong, countingSamples(2)).ok());
    WaveFormat notPcm = WaveFormat::pcm(1, 8000, 8);
    notPcm.wFormatTag = 3;
    EXPECT_FALSE(writeWave(notPcm, countingSamples(2)).ok());
    // 6 bytes of 16-bit stereo are one and a half 4-byte frames.
    auto partFrame = writeWave(WaveFormat::pcm(2, 8000, 16), countingSamples(6));
    ASSERT_FALSE(partFrame.ok());
    EXPECT_EQ(partFrame.error().what, "the samples are not whole frames");
}
