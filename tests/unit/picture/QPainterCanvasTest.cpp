/*
 * Checks how drawMetafile paints metafile records with QPainter: rectangle edges under scaling,
 * pen and brush combinations, polygon filling, an icon drawn by mask then invert, and the screen
 * fonts. Each test builds its metafile with MetafileWriter, renders it through render() onto a
 * filled image and compares pixels.
 */
#include "formats/wmf/CachedPictures.h"
#include "formats/wmf/MetafileWriter.h"
#include "platform/qt/picture/Picture.h"
#include "platform/qt/picture/ScreenFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace fg::formats;
using namespace fg::formats::wmf;
using fg::platform::qt::drawMetafile;

namespace {

constexpr QRgb kBackground = 0xFF808080;

// The metafile is drawn over the whole image, so its window maps onto the image's full size.
QImage render(const ByteVector& metafile, QSize size, QRgb background = kBackground) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    drawMetafile(painter, QRect(QPoint(0, 0), size), metafile);
    painter.end();
    return image;
}

}  // namespace

TEST(QPainterCanvas, RectangleEdgesRoundSoThatTheLastColumnAndRowStayUnpainted) {
    MetafileWriter w;
    // The 4286 x 494 window maps onto 744 x 82 pixels. The right edge, 4279, falls at about 742.8
    // and the bottom, 487, at about 80.8, so column 742 and row 80 are painted while column 743
    // and row 81 stay background.
    w.setMapMode(MM_ANISOTROPIC).setWindowOrg(0, 0).setWindowExt(4286, 494);
    // COLORREF 0x0000FFFF is yellow, read back as 0xFFFFFF00.
    w.selectObject(w.createPenIndirect(PS_INSIDEFRAME, 6, 0x0000FFFF));
    w.selectObject(w.createBrushIndirect(BS_SOLID, 0x0000FFFF));
    w.rectangle({0, 0, 4279, 487});
    const QImage image = render(std::move(w).finish().value(), QSize(744, 82));
    EXPECT_EQ(image.pixel(0, 0), 0xFFFFFF00);
    EXPECT_EQ(image.pixel(742, 80), 0xFFFFFF00);
    EXPECT_EQ(image.pixel(743, 40), kBackground);
    EXPECT_EQ(image.pixel(300, 81), kBackground);
}

TEST(QPainterCanvas, OutlineAndFillKeepTheirOwnColours) {
    struct Case {
        const char* name;
        std::uint16_t penStyle;
        std::int16_t penWidth;
        QRect painted;   // every pixel of the rectangle's footprint
        int outline;     // pixels of pen colour from each outer edge
        std::uint16_t brushStyle;
    };
    // The rectangle is {2, 2, 10, 10} in every case, with no mapping set. A one-pixel pen covers
    // columns 2 to 9, and a centred pen of three spreads one pixel further each way. With no pen,
    // the fill ends one pixel sooner, at 8.
    const Case cases[] = {
        {"one pixel pen", PS_SOLID, 1, QRect(QPoint(2, 2), QPoint(9, 9)), 1, BS_SOLID},
        {"inside frame of three", PS_INSIDEFRAME, 3, QRect(QPoint(2, 2), QPoint(9, 9)), 3, BS_SOLID},
        {"centred pen of three", PS_SOLID, 3, QRect(QPoint(1, 1), QPoint(10, 10)), 3, BS_SOLID},
        {"no pen: one short", PS_NULL, 1, QRect(QPoint(2, 2), QPoint(8, 8)), 0, BS_SOLID},
        {"no brush: the outline alone", PS_SOLID, 2, QRect(QPoint(2, 2), QPoint(10, 10)), 2, BS_NULL},
    };
    for (const Case& c : cases) {
        MetafileWriter w;
        w.selectObject(w.createPenIndirect(c.penStyle, c.penWidth, 0x000000FF));
        w.selectObject(w.createBrushIndirect(c.brushStyle, 0x00FF0000));
        w.rectangle({2, 2, 10, 10});
        const QImage image = render(std::move(w).finish().value(), QSize(12, 12));
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                QRgb expected = kBackground;
                if (c.painted.contains(x, y)) {
                    // A pixel of the footprint is outline when it lies within outline pixels of an
                    // outer edge. Outline pixels take the red pen colour; the rest take the blue
                    // brush, or the background when there is no brush.
                    const bool onOutline = !c.painted.adjusted(c.outline, c.outline, -c.outline, -c.outline).contains(x, y);
                    expected = onOutline ? 0xFFFF0000 : c.brushStyle == BS_NULL ? kBackground : 0xFF0000FF;
                }
                ASSERT_EQ(image.pixel(x, y), expected) << c.name << " at " << x << "," << y;
            }
    }
}

TEST(QPainterCanvas, PolygonsFillInsideTheirOutlineOnly) {
    MetafileWriter w;
    w.selectObject(w.createPenIndirect(PS_SOLID, 1, 0x000000FF));
    w.selectObject(w.createBrushIndirect(BS_SOLID, 0x0000FF00));
    const Point16 triangle[] = {{2, 2}, {18, 2}, {2, 18}};
    w.polygon(triangle);
    const QImage image = render(std::move(w).finish().value(), QSize(20, 20));
    // (2, 10) lies on the vertical edge and (5, 5) inside. (15, 15) is past the edge from (18, 2)
    // to (2, 18), where x + y = 20.
    EXPECT_EQ(image.pixel(2, 10), 0xFFFF0000) << "the outline";
    EXPECT_EQ(image.pixel(5, 5), 0xFF00FF00) << "the inside";
    EXPECT_EQ(image.pixel(15, 15), kBackground) << "beyond the slanted edge";
}

TEST(QPainterCanvas, MaskThenInvertDrawsTheIconOpaqueOverAnyBackground) {
    Image icon(32, 32, 0xFFFFFF00);
    for (int i = 0; i < 32; ++i) icon.at(i, i) = 0xFF000000;  // black must stay black, not show the background
    icon.at(5, 1) = 0xFFFF0000;
    auto metafile = buildIconAndLabelMetafile(icon, u"Презентация", "C:\\ICON.ICO");
    ASSERT_TRUE(metafile.ok());
    // Over light blue, the icon must come out exactly as its own pixels, including the black
    // diagonal and the red pixel at (5, 1).
    const QImage image = render(*metafile, QSize(96, 75), 0xFFC0C0FF);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(image.pixel(32 + x, y), icon.at(x, y)) << x << "," << y;
    // Columns 31 and 64, just either side of the icon, keep the background.
    EXPECT_EQ(image.pixel(31, 10), 0xFFC0C0FFu);
    EXPECT_EQ(image.pixel(64, 10), 0xFFC0C0FFu);
    // The caption: dark pixels below the icon from row 36 on, none above.
    int firstCaptionRow = -1;
    for (int y = 32; y < 75 && firstCaptionRow < 0; ++y)
        for (int x = 0; x < 96; ++x)
            if (image.pixel(x, y) != 0xFFC0C0FFu) {
                firstCaptionRow = y;
                break;
            }
    EXPECT_GE(firstCaptionRow, 36);
    // The caption starts somewhere from row 36 to row 49.
    EXPECT_LT(firstCaptionRow, 50);
}

TEST(ScreenFonts, TahomaAndMsSansSerifAreAvailable) {
    fg::platform::qt::ensureScreenFonts();
    for (const char* family : {"Tahoma", "MS Sans Serif"}) {
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(11);
        // QFontInfo reports the family actually matched, so a substituted family would fail this
        // check.
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(family));
    }
    QFont bold("Tahoma");
    bold.setWeight(QFont::Bold);
    // The matched font must really be bold, not just asked to be.
    EXPECT_TRUE(QFontInfo(bold).bold());
}
