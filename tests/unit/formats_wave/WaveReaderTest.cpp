/*
 * Tests readWave. It parses a RIFF WAVE buffer into a format, an optional fact sample count, and a
 * view of the sample bytes within that buffer. Most inputs come from goodFile with one field
 * changed; withField and withFormat rebuild only the fmt chunk. The parameterised suite checks
 * that each malformed file fails, and that the error text contains a given fragment and the error
 * offset lies within the buffer.
 */
#include "RiffBuilder.h"
#include "formats/wave/WaveReader.h"

#include <gtest/gtest.h>

#include <functional>

using namespace fg::formats;
using namespace fg::formats::test;

namespace {

// Starts from 8-bit mono PCM at 8000 Hz and changes one field, so only that field breaks
// consistency.
WaveFormat withField(std::function<void(WaveFormat&)> change) {
    WaveFormat format = WaveFormat::pcm(1, 8000, 8);
    change(format);
    return format;
}

RiffFile withFormat(const WaveFormat& format) {
    RiffFile file = goodFile();
    // Chunk 0 of goodFile is fmt; the default cbSize of 0 keeps its body at 18 bytes.
    file.chunks[0].body = fmtBody(format);
    return file;
}

}  // namespace

TEST(WaveReader, ReadsTheStoredLayoutAsAViewOfTheSamples) {
    // The RIFF size of 54 is 4 for WAVE, 26 for fmt (8 + 18), 12 for fact and 12 for data (8 + 4).
    ByteVector file = ByteWriter()
                          .text("RIFF").u32(54).text("WAVE")
                          .text("fmt ").u32(18).u16(1).u16(1).u32(8000).u32(8000).u16(1).u16(8).u16(0)
                          .text("fact").u32(4).u32(4)
                          .text("data").u32(4).u8(0x01).u8(0x80).u8(0xFE).u8(0x80)
                          .buffer();
    auto wave = readWave(file);
    ASSERT_TRUE(wave.ok()) << wave.error().describe();
    EXPECT_EQ(wave->format, WaveFormat::pcm(1, 8000, 8));
    EXPECT_EQ(wave->factSampleCount, 4u);
    // The samples start at 12 + 26 + 12 + 8 = 58. Pointer equality shows they are a view into
    // file, so file must outlive wave.
    EXPECT_EQ(wave->samples.data(), file.data() + 58);
    EXPECT_EQ(wave->samples.size(), 4u);
    EXPECT_EQ(wave->samples[2], std::byte{0xFE});
    EXPECT_EQ(wave->frameCount(), 4u);
}

TEST(WaveReader, SkipsUnknownChunksOnEvenOffsetsAndIgnoresBytesAfterTheRiff) {
    // LIST's 3 bytes and junk's 1 byte each get a pad byte, so the next chunk starts on an even
    // offset. The fmt chunk has no cbSize, and cue follows the data.
    RiffFile file{{{"LIST", filled(3, 0xAA)},
                   {"fmt ", fmtBody(WaveFormat::pcm(2, 44100, 16), std::nullopt)},
                   {"junk", filled(1, 0xBB)},
                   {"data", filled(8, 0x11)},
                   {"cue ", filled(5, 0xCC)}}};
    // The trailer lies outside the declared RIFF size and must be ignored.
    file.trailer = filled(3, 0xDD);
    ByteVector bytes = file.bytes();
    auto wave = readWave(bytes);
    ASSERT_TRUE(wave.ok()) << wave.error().describe();
    EXPECT_EQ(wave->format, WaveFormat::pcm(2, 44100, 16));
    EXPECT_FALSE(wave->factSampleCount.has_value());
    EXPECT_EQ(wave->samples.size(), 8u);
    // 8 bytes of 16-bit stereo in 4-byte frames give 2 frames.
    EXPECT_EQ(wave->frameCount(), 2u);
    EXPECT_EQ(wave->samples.front(), std::byte{0x11});
}

TEST(WaveReader, AcceptsAnOddLastChunkWithoutItsPadByte) {
    RiffFile file = goodFile();
    // With a data body of 3 bytes, the builder appends a pad byte.
    file.chunks[2].body = filled(3, 0x80);
    ByteVector bytes = file.bytes();
    bytes.pop_back();  // the pad byte
    // Rewrites the low byte of the RIFF size to the new length less the 8-byte RIFF header, so
    // that only the pad byte is missing.
    bytes[4] = std::byte{static_cast<std::uint8_t>(bytes.size() - 8)};
    auto wave = readWave(bytes);
    ASSERT_TRUE(wave.ok()) << wave.error().describe();
    EXPECT_EQ(wave->samples.size(), 3u);
}

struct MalformedCase {
    const char* name;
    // Builds the bytes when the test runs, not when the suite is set up.
    std::function<ByteVector()> make;
    const char* error;  // a part of the error's text
};

class WaveReaderRejects : public testing::TestWithParam<MalformedCase> {};

TEST_P(WaveReaderRejects, WithAClearError) {
    ByteVector bytes = GetParam().make();
    auto wave = readWave(bytes);
    ASSERT_FALSE(wave.ok());
    EXPECT_NE(wave.error().what.find(GetParam().error), std::string::npos) << wave.error().describe();
    // An offset equal to the size is allowed, so that truncation can point at the end.
    EXPECT_LE(wave.error().offset, bytes.size());
}

// Each case differs from a good file in one fault.
INSTANTIATE_TEST_SUITE_P(
    Malformed, WaveReaderRejects,
    testing::Values(
        MalformedCase{"Empty", [] { return ByteVector{}; }, "too short"},
        MalformedCase{"CutInsideTheHeader",
                      [] {
                          ByteVector b = goodFile().bytes();
                          // 10 bytes end inside the 12-byte RIFF/WAVE header.
                          b.resize(10);
                          return b;
                      },
                      "too short"},
        MalformedCase{"NotRiff",
                      [] {
                          ByteVector b = goodFile().bytes();
                          // Index 3 is the last letter of the "RIFF" tag.
                          b[3] = std::byte{'X'};
                          return b;
                      },
                      "expected RIFF"},
        MalformedCase{"NotWave",
                      [] {
                          RiffFile f = goodFile();
                          f.formType = "AVI ";
                          return f.bytes();
                      },
                      "expected WAVE"},
        MalformedCase{"RiffSizeBeyondFile",
                      [] {
                          RiffFile f = goodFile();
                          // Declares one byte more than follows the 8-byte RIFF header.
                          f.declaredRiffSize = static_cast<std::uint32_t>(f.bytes().size() - 8 + 1);
                          return f.bytes();
                      },
                      "RIFF size"},
        MalformedCase{"ChunkSizeBeyondRiffButWithinFile",
                      [] {
                          RiffFile f = goodFile();
                          // The data chunk holds 4 bytes but claims 8; the 4 trailer bytes make 8
                          // available in the file, yet not within the RIFF.
                          f.chunks[2].declaredSize = 8;
                          f.trailer = filled(4, 0x80);
                          return f.bytes();
                      },
                      "'data' chunk size 8 exceeds"},
        MalformedCase{"ChunkSizeNearFourGigabytes",
                      [] {
                          RiffFile f = goodFile();
                          // The largest 32-bit size; the expected text shows it in decimal.
                          f.chunks[1].declaredSize = 0xFFFFFFFF;
                          return f.bytes();
                      },
                      "'fact' chunk size 4294967295 exceeds"},
        MalformedCase{"ChunkHeaderCutShort",
                      [] {
                          RiffFile f = goodFile();
                          // A 2-character id plus the size field leaves 6 bytes, fewer than a
                          // chunk header's 8.
                          f.chunks.push_back({"ab", {}, std::nullopt});
                          return f.bytes();
                      },
                      "chunk header cut short"},
        MalformedCase{"FmtOfFourteenBytes",
                      [] {
                          RiffFile f = goodFile();
                          // 14 bytes are fewer than the 16 bytes of PCM format fields.
                          f.chunks[0].body.resize(14);
                          return f.bytes();
                      },
                      "fmt chunk of 14 bytes"},
        MalformedCase{"CbSizeWithoutItsBytes",
                      [] {
                          RiffFile f = goodFile();
                          // A cbSize of 2 announces 2 extra bytes that the 18-byte body does not
                          // contain.
                          f.chunks[0].body = fmtBody(WaveFormat::pcm(1, 8000, 8), 2);
                          return f.bytes();
                      },
                      "extra format bytes"},
        MalformedCase{"FloatFormatTag",
                      [] { return withFormat(withField([](WaveFormat& w) { w.wFormatTag = 3; })).bytes(); },
                      "not PCM"},
        MalformedCase{"ZeroChannels",
                      [] { return withFormat(withField([](WaveFormat& w) { w.nChannels = 0; })).bytes(); },
                      "channel count is 0"},
        MalformedCase{"ZeroSampleRate",
                      [] { return withFormat(withField([](WaveFormat& w) { w.nSamplesPerSec = 0; })).bytes(); },
                      "sample rate is 0"},
        MalformedCase{"ZeroBitsPerSample",
                      [] { return withFormat(withField([](WaveFormat& w) { w.wBitsPerSample = 0; })).bytes(); },
                      "bits per sample 0"},
        MalformedCase{"ZeroBlockAlign",
                      [] { return withFormat(withField([](WaveFormat& w) { w.nBlockAlign = 0; })).bytes(); },
                      "block alignment is 0"},
        MalformedCase{"BlockAlignOfTwoForEightBitMono",
                      [] { return withFormat(withField([](WaveFormat& w) { w.nBlockAlign = 2; })).bytes(); },
                      "block alignment 2 does not match"},
        MalformedCase{"ByteRateOfTwiceTheSampleRate",
                      [] { return withFormat(withField([](WaveFormat& w) { w.nAvgBytesPerSec = 16000; })).bytes(); },
                      "byte rate 16000 does not match"},
        MalformedCase{"HugeChannelCountAndRate",
                      [] {
                          // Every field is pushed to its largest value, so the products behind the
                          // consistency checks exceed 32 bits; the case expects only a byte-rate
                          // complaint.
                          return withFormat(withField([](WaveFormat& w) {
                                     w.nChannels = 0xFFFF;
                                     w.nSamplesPerSec = 0xFFFFFFFF;
                                     w.nBlockAlign = 0xFFFF;
                                     w.nAvgBytesPerSec = 0xFFFE0001;  // the product wrapped to 32 bits
                                 }))
                              .bytes();
                      },
                      "byte rate"},
        MalformedCase{"NoFmtChunk",
                      [] {
                          RiffFile f = goodFile();
                          // Without fmt, the first chunk the reader meets that needs it is data.
                          f.chunks.erase(f.chunks.begin());
                          return f.bytes();
                      },
                      "data chunk before the fmt chunk"},
        MalformedCase{"FmtOnlyAfterTheData",
                      [] {
                          RiffFile f = goodFile();
                          // Swapping chunks 0 and 2 puts data first and fmt last.
                          std::swap(f.chunks[0], f.chunks[2]);
                          return f.bytes();
                      },
                      "data chunk before the fmt chunk"},
        MalformedCase{"NoChunksAtAll",
                      [] {
                          RiffFile f = goodFile();
                          // An empty RIFF fails on the missing fmt chunk before any other check.
                          f.chunks.clear();
                          return f.bytes();
                      },
                      "no fmt chunk"},
        MalformedCase{"NoDataChunk",
                      [] {
                          RiffFile f = goodFile();
                          f.chunks.pop_back();
                          return f.bytes();
                      },
                      "no data chunk"},
        MalformedCase{"SecondFmtChunk",
                      [] {
                          RiffFile f = goodFile();
                          // Inserts a copy of fmt at the front, so two fmt chunks precede the
                          // data.
                          f.chunks.insert(f.chunks.begin(), f.chunks[0]);
                          return f.bytes();
                      },
                      "second fmt chunk"},
        MalformedCase{"SecondDataChunk",
                      [] {
                          RiffFile f = goodFile();
                          f.chunks.push_back(f.chunks[2]);
                          return f.bytes();
                      },
                      "second data chunk"},
        MalformedCase{"FactOfTwoBytes",
                      [] {
                          RiffFile f = goodFile();
                          // Fact needs a 4-byte count; 2 bytes fall short.
                          f.chunks[1].body.resize(2);
                          return f.bytes();
                      },
                      "fact chunk of 2 bytes"},
        MalformedCase{"DataNotWholeFrames",
                      [] {
                          RiffFile f = goodFile();
                          // 16-bit mono has 2-byte frames, so 3 data bytes leave half a frame.
                          f.chunks[0].body = fmtBody(WaveFormat::pcm(1, 8000, 16));
                          f.chunks[2].body = filled(3, 0);
                          return f.bytes();
                      },
                      "not a whole number of 2-byte frames"}),
    [](const testing::TestParamInfo<MalformedCase>& row) { return std::string(row.param.name); });
