/*
 * Tests the three picture entry points (natural size, drawing from a corner, and icon making). It
 * runs them against placeable metafiles, icons and bitmaps made in memory with the formats
 * library's writers, and against bytes that are none of these. A placeable case draws one
 * rectangle that fills a 10 x 10 window, and the header's bounds and units per inch scale it to
 * pixels.
 */
#include "formats/image/Bmp.h"
#include "formats/image/Ico.h"
#include "formats/image/WindowsPalette.h"
#include "formats/wmf/MetafileWriter.h"
#include "formats/wmf/PlaceableHeader.h"
#include "platform/qt/picture/Picture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace fg::formats;
using namespace fg::platform::qt;

namespace {

// Pen and brush colour 0x000000FF is red as a COLORREF, so the drawn placeable shows as
// 0xFFFF0000.
ByteVector placeable(std::int16_t width, std::int16_t height, std::uint16_t inch) {
    wmf::MetafileWriter w;
    w.setMapMode(wmf::MM_ANISOTROPIC).setWindowOrg(0, 0).setWindowExt(10, 10);
    w.selectObject(w.createPenIndirect(wmf::PS_INSIDEFRAME, 1, 0x000000FF));
    w.selectObject(w.createBrushIndirect(wmf::BS_SOLID, 0x000000FF));
    w.rectangle({0, 0, 10, 10});
    return wmf::writePlaceableMetafile({0, 0, width, height, inch}, std::move(w).finish().value());
}

// The 16 x 16 image is written first and is transparent except for one pixel. A size or drawing of
// 32 x 32 therefore shows that the larger image was picked.
ByteVector icon() {
    Image large(32, 32, kWindowsPalette16[11]);
    Image small(16, 16, 0);
    small.at(0, 0) = kWindowsPalette16[12];
    return *writeIco({small, large});
}

}  // namespace

TEST(Picture, NaturalSizeOfEachFormat) {
    Image bitmap(5, 7, 0xFF123456);
    struct Case {
        const char* name;
        ByteVector file;
        std::optional<QSize> size;
    };
    // At 96 pixels per inch, 11160 twips give 11160 * 96 / 1440 = 744, and 1235 give 82.3, so 82.
    // 1928 give 128.5 and round up to 129. Byte 20 lies inside the placeable header's checksum.
    const Case cases[] = {
        {"placeable in twips", placeable(11160, 1235, 1440), QSize(744, 82)},
        {"placeable rounds to the nearest pixel", placeable(7460, 1928, 1440), QSize(497, 129)},
        {"icon: its 32 x 32 image", icon(), QSize(32, 32)},
        {"bitmap", *writeBmp(bitmap), QSize(5, 7)},
        {"unknown bytes", ByteVector(64, std::byte{0x42}), std::nullopt},
        {"placeable with a bad checksum", [] { ByteVector f = placeable(100, 100, 1440); f[20] ^= std::byte{1}; return f; }(), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(pictureNaturalSize(c.file), c.size) << c.name;
}

TEST(Picture, DrawsEachFormatAtItsNaturalSizeFromTheCorner) {
    Image bitmap(3, 2, 0xFF00FF00);
    struct Case {
        const char* name;
        ByteVector file;
        QRect covered;
        QRgb colour;
    };
    // 150 twips are 10 pixels, so from (4, 6) the rectangle covers columns 4 to 13 and rows 6 to
    // 15.
    const Case cases[] = {
        {"placeable", placeable(150, 150, 1440), QRect(4, 6, 10, 10), 0xFFFF0000},
        {"icon", icon(), QRect(4, 6, 32, 32), 0xFFFFFF00},
        {"bitmap", *writeBmp(bitmap), QRect(4, 6, 3, 2), 0xFF00FF00},
    };
    for (const Case& c : cases) {
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(0xFF808080);
        QPainter painter(&image);
        drawPicture(painter, QPoint(4, 6), c.file);
        painter.end();
        // Every pixel is checked, so nothing may spill past the picture's natural size.
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                ASSERT_EQ(image.pixel(x, y), c.covered.contains(x, y) ? c.colour : 0xFF808080u) << c.name << " " << x << "," << y;
    }
}

TEST(Picture, IconKeepsEveryImage) {
    const QIcon made = makeIcon(icon());
    ASSERT_FALSE(made.isNull());
    const QList<QSize> sizes = made.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    // Ten zero bytes are no picture and give a null icon.
    EXPECT_TRUE(makeIcon(ByteVector(10)).isNull());
}
