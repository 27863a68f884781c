// Measures the committed recording against the loudness profile it must
// have: where it is silent, how loud each stretch of voice is, where its
// extremes stand, and that its voiced parts have a man's pitch.

#include "AssetFile.h"
#include "formats/wave/WaveReader.h"
#include "formats/wave/WaveWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace fg::formats;

namespace {

// Samples per second; it converts times to sample indices and lags to frequencies.
constexpr double rate = 8000.0;
// 8-bit wave samples are unsigned, so silence is the midpoint, 128.
constexpr int silence = 0x80;

// Rounds to the nearest sample: 0.166 s gives index 1328.
std::size_t at(double seconds) { return static_cast<std::size_t>(std::lround(seconds * rate)); }

class Recording : public testing::Test {
protected:
    void SetUp() override {
        file_ = fg::test::readSoundAsset("recording.wav");
        ASSERT_FALSE(file_.empty()) << "recording.wav not found under FG_SOURCE_DIR";
        auto wave = readWave(file_);
        ASSERT_TRUE(wave.ok()) << wave.error().describe();
        wave_ = *wave;
        // Deviations run from −128 (byte 0) to 127 (byte 255).
        for (std::byte b : wave_.samples) deviation_.push_back(static_cast<int>(b) - silence);
    }

    // Deviations from silence of the samples from `from` to `to` seconds.
    std::vector<int> span(double from, double to) const {
        // Only the end is clamped to the length of the recording, so `from` must not lie past its
        // end.
        return {deviation_.begin() + static_cast<std::ptrdiff_t>(at(from)),
                deviation_.begin() + static_cast<std::ptrdiff_t>(std::min(at(to), deviation_.size()))};
    }

    static double rms(const std::vector<int>& values) {
        double sum = 0;
        for (int v : values) sum += double(v) * v;
        // This is the root mean square of the values, which must not be empty.
        return std::sqrt(sum / double(values.size()));
    }

    static int peak(const std::vector<int>& values) {
        int largest = 0;
        // This is the largest absolute deviation; it is 0 for true silence or an empty span.
        for (int v : values) largest = std::max(largest, std::abs(v));
        return largest;
    }

    ByteVector file_;
    WaveFile wave_;
    std::vector<int> deviation_;
};

// The fundamental of a frame by normalised autocorrelation, or 0 when the
// frame is not clearly periodic. The shortest lag whose correlation comes
// close to the best is taken, so that a multiple of the period does not pass
// for it.
double fundamental(const std::vector<int>& frame) {
    // 500 Hz gives a shortest lag of 16 samples; 60 Hz gives 8000 / 60 truncated to 133.
    const std::size_t shortest = static_cast<std::size_t>(rate / 500), longest = static_cast<std::size_t>(rate / 60);
    // Sized to hold lags one below the shortest and one above the longest, so the neighbour
    // comparisons below stay in range at both ends.
    std::vector<double> correlation(longest + 2, 0.0);
    for (std::size_t lag = shortest - 1; lag <= longest + 1; ++lag) {
        double cross = 0, early = 0, late = 0;
        for (std::size_t k = 0; k + lag < frame.size(); ++k) {
            cross += double(frame[k]) * frame[k + lag];
            early += double(frame[k]) * frame[k];
            late += double(frame[k + lag]) * frame[k + lag];
        }
        // A part of the frame with no energy gets no correlation instead of a division by zero.
        correlation[lag] = early > 0 && late > 0 ? cross / std::sqrt(early * late) : 0;
    }
    const double best = *std::max_element(correlation.begin() + shortest, correlation.begin() + longest + 1);
    if (best < 0.7) return 0;
    for (std::size_t lag = shortest; lag <= longest; ++lag)
        if (correlation[lag] >= 0.9 * best && correlation[lag] >= correlation[lag - 1] &&
            correlation[lag] >= correlation[lag + 1])
            return rate / double(lag);
    return 0;
}

struct Stretch {
    double from, to;
};
// Start and end, in seconds, of the four stretches of voice; the gaps between them are the
// silences tested below.
constexpr Stretch stretches[] = {{0.166, 0.834}, {1.090, 2.337}, {2.400, 3.180}, {3.240, 4.227}};

}  // namespace

TEST_F(Recording, IsEightBitMonoAtEightThousandInTheStoredLayout) {
    EXPECT_EQ(file_.size(), 35454u);
    EXPECT_EQ(wave_.format, WaveFormat::pcm(1, 8000, 8));
    // 35396 frames at 8000 per second give 4.4245 s.
    EXPECT_EQ(wave_.factSampleCount, 35396u);
    // Offset 58 of the samples is checked against what the program's own writer produces byte for
    // byte on the next line.
    EXPECT_EQ(wave_.samples.data() - file_.data(), 58);
    EXPECT_DOUBLE_EQ(double(wave_.frameCount()) / rate, 4.4245);
    EXPECT_EQ(writeWave(wave_.format, wave_.samples).value(), file_) << "not byte for byte the layout the program writes";
}

TEST_F(Recording, IsExactlySilentBetweenStretchesAndSoundsRightAfter) {
    struct Silence {
        double from, to;
    };
    for (Silence s : {Silence{0.0, 0.166}, Silence{0.834, 1.090}, Silence{2.337, 2.400}, Silence{4.227, 4.4245}}) {
        SCOPED_TRACE(testing::Message() << "silence from " << s.from << " s");
        // A peak of 0 means every sample in the gap is exactly 128.
        EXPECT_EQ(peak(span(s.from, s.to)), 0);
    }
    for (Stretch s : stretches) {
        SCOPED_TRACE(testing::Message() << "stretch from " << s.from << " s");
        // 0.002 s is 16 samples at each end of the stretch.
        EXPECT_GT(peak(span(s.from, s.from + 0.002)), 0) << "the voice starts with its stretch";
        EXPECT_GT(peak(span(s.to - 0.002, s.to)), 0) << "the voice lasts to the end of its stretch";
    }
    EXPECT_LE(peak(span(3.180, 3.240)), 3) << "the pause inside the last phrase is near silence";
}

TEST_F(Recording, StretchesHaveTheirLoudness) {
    // Full scale is 128 steps: a third, a quarter, a quarter and a sixth of it.
    const double expected[] = {128.0 / 3, 128.0 / 4, 128.0 / 4, 128.0 / 6};
    for (std::size_t i = 0; i < std::size(stretches); ++i) {
        SCOPED_TRACE(testing::Message() << "stretch from " << stretches[i].from << " s");
        // The targets are about 42.7, 32, 32 and 21.3 steps, each allowed 12 % either way.
        EXPECT_NEAR(rms(span(stretches[i].from, stretches[i].to)), expected[i], expected[i] * 0.12);
    }
    const double whole = rms(deviation_);
    EXPECT_NEAR(whole, 28.0, 1.5);
    // Worked number: 28 / 128 ≈ 0.219, and 20 · log10 of that ≈ −13.2 dB.
    EXPECT_NEAR(20 * std::log10(whole / 128.0), -13.0, 0.7);
}

TEST_F(Recording, FirstStretchIsLoudestNearAThirdOfASecond) {
    double loudest = 0, when = 0;
    // Uses 50 ms windows stepped by 5 ms, and records the centre of the loudest one.
    for (double t = 0.166; t + 0.050 <= 0.834; t += 0.005) {
        double level = rms(span(t, t + 0.050));
        if (level > loudest) loudest = level, when = t + 0.025;
    }
    EXPECT_NEAR(loudest, 64.0, 8.0) << "about half of full scale";
    EXPECT_NEAR(when, 0.30, 0.03);
}

TEST_F(Recording, SecondStretchRisesAndFades) {
    const double middle = rms(span(1.580, 1.740));
    // A 160 ms middle is compared with the first and last 200 ms of the stretch.
    EXPECT_GT(middle, 1.5 * rms(span(1.090, 1.290)));
    EXPECT_GT(middle, 1.5 * rms(span(2.137, 2.337)));
}

TEST_F(Recording, PeaksStandWhereTheyShould) {
    std::size_t full = 0;
    for (std::size_t i = 0; i < deviation_.size(); ++i) {
        // −127 and 126 are the bytes 0x01 and 0xFE, so `full` counts the same 20 + 11 samples that
        // ExtremesAndMean counts.
        if (deviation_[i] != -128 + 1 && deviation_[i] != 127 - 1) continue;
        ++full;
        const double t = double(i) / rate;
        EXPECT_TRUE((t >= 0.30 && t <= 0.61) || (t >= 1.58 && t <= 1.74)) << "full-scale sample at " << t << " s";
    }
    EXPECT_EQ(full, 31u);
    EXPECT_EQ(peak(span(0.30, 0.61)), 127);
    EXPECT_EQ(peak(span(1.58, 1.74)), 127);
    for (double t : {2.44, 2.62}) EXPECT_GE(peak(span(t - 0.02, t + 0.02)), 112) << "near full scale at " << t;
    // 128 × 4 / 5 in integers is 102, allowed ±8.
    EXPECT_NEAR(peak(span(3.240, 4.227)), 128 * 4 / 5, 8) << "about four fifths of full scale";
}

TEST_F(Recording, ExtremesAndMean) {
    const auto [low, high] = std::minmax_element(wave_.samples.begin(), wave_.samples.end());
    EXPECT_EQ(*low, std::byte{0x01});
    EXPECT_EQ(*high, std::byte{0xFE});
    EXPECT_EQ(std::count(wave_.samples.begin(), wave_.samples.end(), std::byte{0x01}), 20);
    EXPECT_EQ(std::count(wave_.samples.begin(), wave_.samples.end(), std::byte{0xFE}), 11);
    double sum = 0;
    // std::byte needs this explicit conversion to be summed as a number.
    for (std::byte b : wave_.samples) sum += double(b);
    EXPECT_NEAR(sum / double(wave_.samples.size()), 128.0, 0.5);
}

TEST_F(Recording, VoicedPartsHaveAMansPitch) {
    constexpr double frameSeconds = 0.040, hopSeconds = 0.020;
    std::size_t voiced = 0, inRange = 0;
    for (Stretch s : stretches) {
        // Uses 40 ms frames of 320 samples, moving by half a frame.
        for (double t = s.from; t + frameSeconds <= s.to; t += hopSeconds) {
            std::vector<int> frame = span(t, t + frameSeconds);
            // Quiet frames and frames with no clear period are skipped, so only voiced frames
            // count towards the 90 %.
            if (rms(frame) < 15) continue;
            const double f0 = fundamental(frame);
            if (f0 == 0) continue;
            ++voiced;
            if (f0 >= 100 && f0 <= 230) ++inRange;
        }
    }
    EXPECT_GE(voiced, 40u);
    EXPECT_GE(double(inRange), 0.9 * double(voiced)) << inRange << " of " << voiced << " voiced frames in range";
}
