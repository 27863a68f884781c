// The photos, the animated decorations and the sound icon as built: the
// sizes, frame counts, delays and loop counts the slides need, the GIF
// carried in each PNG, and the PNG's own picture equal to the first frame
// as Qt decodes it.

#include "WishesAssetFiles.h"

#include "formats/gif/GifInPng.h"
#include "formats/gif/GifReader.h"
#include "formats/gif/PngChunks.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace fg::test {
namespace {

// Decodes with the format named, so Qt does not guess it from the bytes. On failure the image
// stays null and its size matches none of the expected sizes, so a bad decode shows as a size
// mismatch.
QImage decode(const formats::ByteVector& bytes, const char* format) {
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), format);
    return image;
}

TEST(WishesPictures, PhotosAreJpegsOfTheirSizes) {
    struct Photo {
        const char* file;
        int width;
        int height;
    };
    const std::vector<Photo> photos = {
        {"stream.jpg", 640, 480},           {"wagon-and-cabin.jpg", 640, 480},     {"chapel-at-dusk.jpg", 800, 600},
        {"fireplace.jpg", 800, 600},        {"crescent-moon.jpg", 800, 600},       {"poinsettias.jpg", 800, 471},
        {"cottage-at-night.jpg", 800, 600}, {"slope-with-shadows.jpg", 800, 600}, {"pink-sky.jpg", 800, 600},
        {"firs-under-deep-blue.jpg", 800, 600}, {"lit-fir-at-dusk.jpg", 800, 600}, {"foggy-valley.jpg", 640, 480},
    };
    for (const Photo& photo : photos) {
        SCOPED_TRACE(photo.file);
        const formats::ByteVector bytes = readWishesAsset(photo.file);
        // readWishesAsset returns an empty vector for an unreadable file, so this guards the two
        // byte reads below. An ASSERT inside the loop ends the whole test at the first failing
        // photo.
        ASSERT_GT(bytes.size(), 2u);
        // JPEG files open with the start-of-image marker FF D8.
        EXPECT_EQ(bytes[0], std::byte{0xFF});
        EXPECT_EQ(bytes[1], std::byte{0xD8});
        const QImage image = decode(bytes, "JPEG");
        EXPECT_EQ(image.size(), QSize(photo.width, photo.height));
    }
}

// One decoration as the slides expect it. A delay of -1 means the frames' delays differ, so only
// their total (cycle) is checked. loops holds the GIF's loop count.
struct Animated {
    const char* file;
    int width;
    int height;
    int frames;
    // Each frame's delay, hundredths of a second, or the whole cycle's.
    int delay;
    int cycle;
    std::optional<std::uint16_t> loops;
};

// A GIF loop count of 0 repeats forever. Qt reports that case as -1, hence the mapping on the Qt
// check below.
constexpr std::uint16_t endless = 0;

const std::vector<Animated> animated = {
    {"lights-string.png", 204, 69, 2, 15, 30, endless},
    {"vertical-lights-string.png", 69, 204, 2, 25, 50, endless},
    {"bauble.png", 32, 32, 6, 13, 78, endless},
    {"sparkle.png", 30, 28, 18, 0, 0, 1000},
    {"deer.png", 58, 68, 33, -1, 560, endless},
    {"fairy.png", 150, 113, 29, 10, 290, endless},
    {"fir-tree.png", 100, 127, 3, 20, 60, endless},
    {"long-lights-string.png", 551, 46, 7, 10, 70, endless},
    {"star.png", 36, 30, 5, 25, 125, 65512},
    {"unicorn.png", 133, 142, 2, 20, 40, endless},
    {"bird.png", 350, 43, 56, 4, 224, endless},
    {"angel.png", 112, 170, 2, 30, 60, endless},
    {"garland.png", 532, 65, 3, 50, 150, endless},
    {"wreath.png", 91, 102, 4, 10, 40, 1000},
};

TEST(WishesPictures, DecorationsCarryTheirAnimationsInPngs) {
    for (const Animated& a : animated) {
        SCOPED_TRACE(a.file);
        const formats::ByteVector png = readWishesAsset(a.file);
        // Pulls the GIF bytes carried inside the PNG. readGif then decodes them with the project's
        // own reader.
        auto carried = formats::readOfficeGif(png);
        ASSERT_TRUE(carried.ok()) << carried.error().describe();
        auto gif = formats::readGif(*carried);
        ASSERT_TRUE(gif.ok()) << gif.error().describe();
        EXPECT_EQ(gif->width, a.width);
        EXPECT_EQ(gif->height, a.height);
        // Asserted rather than expected, because the delay loop and front() below depend on the
        // frame count.
        ASSERT_EQ(static_cast<int>(gif->frames.size()), a.frames);
        EXPECT_EQ(gif->loopCount, a.loops);
        int cycle = 0;
        for (const formats::GifFrame& frame : gif->frames) {
            // For bauble, each of its 6 frames must be 13, and 6 × 13 gives its cycle of 78.
            // Sparkle's frames are all 0, so its cycle is 0.
            if (a.delay >= 0) {
                EXPECT_EQ(frame.delay, a.delay);
            }
            cycle += frame.delay;
        }
        EXPECT_EQ(cycle, a.cycle);

        // Qt's GIF decoder, which we did not write, sees the same animation.
        QByteArray carriedBytes(reinterpret_cast<const char*>(carried->data()), static_cast<qsizetype>(carried->size()));
        // QImageReader reads from a device, so the carried bytes are wrapped in a buffer. read()
        // then decodes only the first frame.
        QBuffer buffer(&carriedBytes);
        QImageReader reader(&buffer, "gif");
        EXPECT_EQ(reader.imageCount(), a.frames);
        EXPECT_EQ(reader.loopCount(), *a.loops == endless ? -1 : *a.loops);
        EXPECT_EQ(reader.read().size(), QSize(a.width, a.height));

        // The PNG shows the first frame: the same colours, see-through
        // where the frame is.
        const QImage image = decode(png, "PNG").convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(a.width, a.height));
        const formats::GifFrame& first = gif->frames.front();
        int differ = 0, drawn = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                // The indices are row-major, one per canvas pixel: pixel (x, y) is at y × width +
                // x.
                const std::uint8_t index = first.indices[static_cast<std::size_t>(y * a.width + x)];
                const QRgb pixel = image.pixel(x, y);
                // A transparent index must come out fully see-through in the PNG; its colour is
                // not compared.
                if (first.transparentIndex == index) {
                    differ += qAlpha(pixel) != 0;
                } else {
                    ++drawn;
                    // Masking with FFFFFF drops the alpha, leaving the RGB bits to compare with
                    // the GIF colour for that index. The alpha itself must be fully opaque.
                    differ += qAlpha(pixel) != 255 || (pixel & 0xFFFFFFu) != gif->colours[index];
                }
            }
        EXPECT_EQ(differ, 0);
        // At least 1% of the canvas must be drawn. For example, bauble's 32 × 32 = 1024 pixels
        // need more than 10 opaque ones.
        EXPECT_GT(drawn, a.width * a.height / 100) << "the first frame is nearly empty";
    }
}

TEST(WishesPictures, FramesMove) {
    // Every animation changes between its frames: no frame equals the next.
    for (const Animated& a : animated) {
        SCOPED_TRACE(a.file);
        auto gif = formats::readGif(*formats::readOfficeGif(readWishesAsset(a.file)));
        ASSERT_TRUE(gif.ok());
        // Writing i + 1 < size avoids unsigned wrap-around when there are no frames. A two-frame
        // animation is compared once.
        for (std::size_t i = 0; i + 1 < gif->frames.size(); ++i)
            EXPECT_NE(gif->frames[i].indices, gif->frames[i + 1].indices) << "frames " << i << " and " << i + 1;
    }
}

TEST(WishesPictures, SoundIconIsA16ColourPngWithRedNotes) {
    const formats::ByteVector png = readWishesAsset("sound-icon.png");
    auto chunks = formats::readPngChunks(png);
    ASSERT_TRUE(chunks.ok()) << chunks.error().describe();
    // IHDR is the first PNG chunk. In its data, byte 8 is the bit depth and byte 9 the colour
    // type.
    const formats::Bytes header = chunks->front().data;
    EXPECT_EQ(header[8], std::byte{4}) << "bit depth";
    EXPECT_EQ(header[9], std::byte{3}) << "colour type: palette";
    auto palette = std::find_if(chunks->begin(), chunks->end(), [](const auto& c) { return c.type == "PLTE"; });
    ASSERT_NE(palette, chunks->end());
    // A PLTE entry is three bytes (red, green, blue), so 16 colours take 48 bytes.
    EXPECT_EQ(palette->data.size(), 16u * 3);
    const QImage icon = decode(png, "PNG");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    int red = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 16; x < 32; ++x) red += icon.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 30) << "red notes on the right half";
}

}  // namespace
}  // namespace fg::test
