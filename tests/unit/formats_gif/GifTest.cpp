// GIF89a files: what the writer writes reads back the same through our
// reader and through Qt's GIF reader (an independent decoder), and the
// reader refuses damaged files with an error instead of reading past them.

#include "formats/gif/GifReader.h"
#include "formats/gif/GifWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fg::formats {
namespace {

// Every index is (i * seed / 5 + i / 3) % 4, so it stays within 0..3 and is valid in the sample's
// four-colour global table; the seed only varies the pattern between frames.
GifFrame frame(int left, int top, int width, int height, std::uint16_t delay, unsigned seed) {
    GifFrame f;
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    f.delay = delay;
    f.indices.resize(static_cast<std::size_t>(width * height));
    for (std::size_t i = 0; i < f.indices.size(); ++i) f.indices[i] = static_cast<std::uint8_t>((i * seed / 5 + i / 3) % 4);
    return f;
}

// The three frames cover the optional fields: a full-screen frame; a frame inside the screen with
// its own 8-colour table, a transparent index and RestoreBackground; and a 1x1 frame at (39, 29)
// with zero delay, touching the screen's right and bottom edges exactly.
GifAnimation sample() {
    GifAnimation a;
    a.width = 40;
    a.height = 30;
    a.colours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    a.loopCount = 1000;
    a.frames.push_back(frame(0, 0, 40, 30, 13, 1));
    GifFrame second = frame(5, 6, 20, 10, 25, 7);
    second.disposal = GifDisposal::RestoreBackground;
    second.transparentIndex = 3;
    second.localColours = {0x000000, 0x808080, 0xC0C0C0, 0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0};
    a.frames.push_back(second);
    GifFrame third = frame(39, 29, 1, 1, 0, 3);
    third.disposal = GifDisposal::Keep;
    a.frames.push_back(third);
    return a;
}

QByteArray toQt(const ByteVector& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

TEST(Gif, ReadsBackWhatItWrites) {
    const GifAnimation written = sample();
    const ByteVector file = writeGif(written);
    auto read = readGif(file);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    // Equality covers every field, so the loop count, delays, disposals, transparency and local
    // tables must all survive.
    EXPECT_EQ(*read, written);
}

TEST(Gif, LoopExtensionIsOptional) {
    GifAnimation once = sample();
    // Absence must read back as absence, not as a loop count of zero, which means endless.
    once.loopCount.reset();
    auto read = readGif(writeGif(once));
    ASSERT_TRUE(read.ok()) << read.error().describe();
    EXPECT_FALSE(read->loopCount.has_value());
}

TEST(Gif, QtDecodesTheFramesDelaysAndLoopCount) {
    // A 256-colour noise frame big enough to fill the code table many times.
    GifAnimation a;
    a.width = 300;
    a.height = 200;
    // Multiplication and the shift bind tighter than the XOR: each entry is a grey of level i with
    // its red byte changed by up to 7, and the blue byte equals i, so all 256 colours differ.
    for (std::uint32_t i = 0; i < 256; ++i) a.colours.push_back(i * 0x010101u ^ (i & 7u) << 16);
    // Zero is the GIF loop count for endless looping, which Qt reports as -1 below.
    a.loopCount = 0;
    GifFrame noise;
    noise.width = 300;
    noise.height = 200;
    noise.delay = 15;
    // Taking the top 8 bits of i * 2654435761 spreads the indices over all 256 values with few
    // repeats; 60000 is 300 x 200 pixels.
    for (std::uint32_t i = 0; i < 60000; ++i) noise.indices.push_back(static_cast<std::uint8_t>((i * 2654435761u) >> 24));
    a.frames = {noise, noise};
    a.frames[1].delay = 40;
    const QByteArray bytes = toQt(writeGif(a));
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "gif");
    ASSERT_TRUE(reader.canRead());
    EXPECT_EQ(reader.imageCount(), 2);
    EXPECT_EQ(reader.loopCount(), -1);  // Qt's word for endless
    const QImage first = reader.read().convertToFormat(QImage::Format_RGB32);
    // GIF delays are in hundredths of a second and Qt reports milliseconds: 15 becomes 150 and 40
    // becomes 400.
    EXPECT_EQ(reader.nextImageDelay(), 150);
    ASSERT_EQ(first.size(), QSize(300, 200));
    int wrong = 0;
    // Alpha is masked off, so only RGB is compared with the table entry the index names.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            if ((first.pixel(x, y) & 0xFFFFFFu) != a.colours[noise.indices[static_cast<std::size_t>(y * 300 + x)]]) ++wrong;
    EXPECT_EQ(wrong, 0);
    reader.read();
    EXPECT_EQ(reader.nextImageDelay(), 400);
}

TEST(Gif, PutsInterlacedRowsBackInOrder) {
    // One 4-colour frame of 1 x 10 pixels whose row y holds index y % 4,
    // stored in the four passes' order: rows 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    GifAnimation a;
    a.width = 1;
    a.height = 10;
    a.colours = {0, 1, 2, 3};
    GifFrame f = frame(0, 0, 1, 10, 0, 1);
    const int passOrder[] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
    // Stored row i holds passOrder[i] % 4, so once the rows are put back in order, row y must hold
    // y % 4.
    for (int i = 0; i < 10; ++i) f.indices[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(passOrder[i] % 4);
    a.frames = {f};
    // The writer stores the rows in order, and the interlace bit (0x40) is set afterwards by hand,
    // so the reader must treat the same bytes as pass-ordered. No loop count is set, so no loop
    // extension comes before the graphic control block, and the offset below holds.
    ByteVector file = writeGif(a);
    // Header 6, screen 7, colour table 12, graphic control 8: the image
    // descriptor's packed byte is the 10th byte after that.
    file[6 + 7 + 12 + 8 + 9] |= std::byte{0x40};
    auto read = readGif(file);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    for (int y = 0; y < 10; ++y) EXPECT_EQ(read->frames[0].indices[static_cast<std::size_t>(y)], y % 4) << "row " << y;
}

TEST(Gif, RefusesEveryCutShortFile) {
    const ByteVector file = writeGif(sample());
    // n never reaches the full size, so every prefix fails, from the empty file up to the one
    // missing only its last byte.
    for (std::size_t n = 0; n < file.size(); ++n) {
        auto read = readGif(Bytes(file).first(n));
        ASSERT_FALSE(read.ok()) << "cut at " << n;
    }
}

TEST(Gif, RefusesDamagedFiles) {
    // Each case patches a fresh sample at an offset taken from the layout below. Clearing the
    // packed byte at 10 drops the global-table flag, so the reader meets the table's bytes where a
    // block should start. 65535 x 65535 is 4294836225 pixels. Offset 46 is the block-size byte
    // after the 0x21 0xF9 introducer, 53 is the frame's left edge (1 + 40 > 40), and 59 is its
    // height.
    struct Case {
        std::string name;
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    // The sample's layout: header 0, screen 6, colour table 13, loop
    // extension 25, first graphic control 44, first image descriptor 52.
    const std::vector<Case> cases = {
        {"another signature", 3, {'9', '0', 'a'}, "not a GIF87a or GIF89a signature"},
        {"a screen of zero width", 6, {0, 0}, "logical screen of zero size"},
        {"a screen of 65535 x 65535", 6, {0xFF, 0xFF, 0xFF, 0xFF}, "logical screen of more than 16777216 pixels"},
        {"no colour table anywhere", 10, {0x00}, "unknown block introducer"},
        {"a graphic control block of 5 bytes", 46, {5}, "graphic control block of 5 bytes; expected 4"},
        {"a frame beyond the screen", 53, {1, 0}, "frame outside the logical screen"},
        {"a frame of zero height", 59, {0, 0}, "frame of zero size"},
        {"an unknown block", 44, {0x99}, "unknown block introducer 153"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteVector file = writeGif(sample());
        for (std::size_t i = 0; i < c.bytes.size(); ++i) file[c.offset + i] = std::byte{c.bytes[i]};
        auto read = readGif(file);
        ASSERT_FALSE(read.ok());
        // Only the message's prefix is compared, so any detail that follows it may vary.
        EXPECT_EQ(read.error().what.substr(0, c.error.size()), c.error);
    }
}

// Unlike the reader, the writer reports bad input by throwing std::invalid_argument. Index 4 lies
// past a four-entry table, 257 colours exceed a GIF table's 256, and 70000 does not fit the 16-bit
// width field.
TEST(Gif, WriterRefusesWhatAGifCannotHold) {
    struct Case {
        std::string name;
        std::function<void(GifAnimation&)> spoil;
    };
    const std::vector<Case> cases = {
        {"a frame beyond the screen", [](GifAnimation& a) { a.frames[0].left = 1; }},
        {"indices that do not fill the frame", [](GifAnimation& a) { a.frames[0].indices.pop_back(); }},
        {"an index beyond the table", [](GifAnimation& a) { a.frames[0].indices[0] = 4; }},
        {"257 colours", [](GifAnimation& a) { a.colours.resize(257); }},
        {"a screen wider than 65535", [](GifAnimation& a) { a.width = 70000; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case spoils its own copy of the sample, so the faults never add up.
        GifAnimation a = sample();
        c.spoil(a);
        EXPECT_THROW(writeGif(a), std::invalid_argument);
    }
}

}  // namespace
}  // namespace fg::formats
