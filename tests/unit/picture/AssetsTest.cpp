// The generated pictures of the screens, read back and drawn offscreen.
#include "formats/image/Bmp.h"
#include "formats/image/Ico.h"
#include "formats/wmf/CachedPictures.h"
#include "formats/wmf/PlaceableHeader.h"
#include "formats/wmf/WmfConstants.h"
#include "platform/qt/picture/Picture.h"
#include "platform/qt/picture/ScreenFonts.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

using namespace fg::formats;
using namespace fg::platform::qt;

namespace {

// Reads the whole file at FG_ASSET_DIR/relative. A file that won't open is reported with EXPECT,
// not ASSERT, so the failure names the path while the calling test carries on with whatever was
// read.
ByteVector readAsset(const std::string& relative) {
    std::ifstream in(std::string(FG_ASSET_DIR) + "/" + relative, std::ios::binary);
    EXPECT_TRUE(in) << relative;
    // The bytes pass through a std::string because istreambuf_iterator yields char while
    // ByteVector holds std::byte; the memcpy then copies them across unchanged.
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ByteVector out(bytes.size());
    std::memcpy(out.data(), bytes.data(), bytes.size());
    return out;
}

// Counts how often each pixel value occurs. The std::map is ordered by value, so comparing it with
// an expected map checks the exact set of colours and every count at once, whatever order the
// pixels come in.
std::map<std::uint32_t, int> colourCounts(const Image& image) {
    std::map<std::uint32_t, int> counts;
    for (std::uint32_t p : image.pixels) ++counts[p];
    return counts;
}

// The grey the pictures are drawn onto; a pixel still equal to it afterwards was left unpainted.
constexpr QRgb kScreenGrey = 0xFFD4D0C8;

// The picture drawn at its natural size onto the screen's grey, and kept as
// a PNG beside the test for looking at.
QImage drawOnScreen(const ByteVector& file, const std::string& name, QRgb background = kScreenGrey) {
    // The screen font families are made available before any text is drawn.
    ensureScreenFonts();
    const auto size = pictureNaturalSize(file);
    // If no natural size can be found, the expectation fails and a 1 x 1 image is drawn into
    // instead, so the test still runs to its end.
    EXPECT_TRUE(size.has_value()) << name;
    QImage image(size.value_or(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    drawPicture(painter, QPoint(0, 0), file);
    painter.end();
    // Written to the current directory under the given name, replacing the file from any earlier
    // run.
    image.save(QString::fromStdString(name + ".png"));
    return image;
}

// EXTTEXTOUT positions (x, y) in stored order.
std::vector<std::pair<int, int>> textPositions(Bytes metafile) {
    std::vector<std::pair<int, int>> out;
    ByteReader r(metafile);
    // Skips the 18-byte standard metafile header to reach the first record.
    EXPECT_TRUE(r.skip(18).ok());
    while (!r.atEnd()) {
        // Each record starts with its size in 16-bit words as a u32 and its function as a u16.
        // These 6 bytes are 3 words, so a record of 7 words carries (7 - 3) * 2 = 8 bytes of
        // parameters.
        const std::uint32_t words = *r.u32();
        const std::uint16_t function = *r.u16();
        // The parameters get a reader of their own, so reading them never runs into the next
        // record; the closing record of 3 words gives an empty one.
        ByteReader params = *r.sub((words - 3) * 2);
        if (function == wmf::META_EXTTEXTOUT) {
            // EXTTEXTOUT stores y before x; the pair is put back in (x, y) order here.
            const std::int16_t y = *params.i16();
            const std::int16_t x = *params.i16();
            out.emplace_back(x, y);
        }
    }
    return out;
}

}  // namespace

TEST(StartIcon, ImagesHaveTheirSizesAndColours) {
    const ByteVector file = readAsset("start/icon.ico");
    // The icon file's exact size, then two images with the 32-pixel one first.
    EXPECT_EQ(file.size(), 1078u);
    auto images = readIco(file);
    ASSERT_TRUE(images.ok()) << images.error().describe();
    ASSERT_EQ(images->size(), 2u);
    const Image& large = (*images)[0];
    ASSERT_EQ(large.width, 32);
    // The counts add up to 697 + 148 + 59 + 46 + 42 + 32 = 1024 = 32 x 32, so every pixel of the
    // large image has one of these six colours.
    const std::map<std::uint32_t, int> expected = {{0xFFFFFF00, 697}, {0xFF000000, 148}, {0xFFFF0000, 59},
                                                   {0xFFC0C0C0, 46},  {0xFF0000FF, 42},  {0xFF008000, 32}};
    EXPECT_EQ(colourCounts(large), expected);
    // The stepped corners: yellow from column 4 in row 1, from 1 in row 4.
    EXPECT_EQ(large.at(3, 1), 0xFF000000u);
    EXPECT_EQ(large.at(4, 1), 0xFFFFFF00u);
    EXPECT_EQ(large.at(0, 4), 0xFF000000u);
    EXPECT_EQ(large.at(1, 4), 0xFFFFFF00u);

    const Image& small = (*images)[1];
    ASSERT_EQ(small.width, 16);
    // Each letter's colour stays inside its cell; the rest is transparent.
    struct Letter {
        std::uint32_t colour;
        QRect cell;
    };
    // A QRect built from two points includes both corners, so the first cell spans columns 0 to 5
    // and rows 5 to 12. Neighbouring cells share columns 5 and 10, where either letter's colour
    // passes.
    const Letter letters[] = {{0xFFFF00FF, QRect(QPoint(0, 5), QPoint(5, 12))},
                              {0xFF00FF00, QRect(QPoint(5, 3), QPoint(10, 10))},
                              {0xFF0000FF, QRect(QPoint(10, 5), QPoint(15, 12))}};
    int transparent = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t p = small.at(x, y);
            // A zero alpha byte counts as transparent whatever the colour bits hold.
            if (p >> 24 == 0) {
                ++transparent;
                continue;
            }
            bool placed = false;
            // A pixel passes only if it has some letter's colour and lies inside that same
            // letter's cell.
            for (const Letter& l : letters) placed = placed || (p == l.colour && l.cell.contains(x, y));
            EXPECT_TRUE(placed) << x << "," << y;
        }
    // More than 150 of the 256 pixels must be transparent.
    EXPECT_GT(transparent, 150);
}

TEST(WrongCodeBackground, BitmapHasItsSizeAndColourCounts) {
    const ByteVector file = readAsset("wrong_code/background.bmp");
    EXPECT_EQ(file.size(), 3126u);
    auto image = readBmp(file);
    ASSERT_TRUE(image.ok()) << image.error().describe();
    // These eight counts add up to 1024, so every pixel of the bitmap is accounted for.
    const std::map<std::uint32_t, int> expected = {
        {0xFFFFFF00, 365}, {0xFFECE9D8, 274}, {0xFFFFFFFF, 136}, {0xFF000080, 109},
        {0xFFC0C0C0, 57},  {0xFF000000, 47},  {0xFF808080, 35},  {0xFF008080, 1}};
    EXPECT_EQ(colourCounts(*image), expected);
    // The one pixel whose colour occurs only once sits at (1, 23).
    EXPECT_EQ(image->at(1, 23), 0xFF008080u);
    // Drawing it checks that the bitmap also gets a natural size, and leaves a PNG to look at.
    drawOnScreen(file, "wrong_code_background");
}

TEST(StartPictures, EachLeavesItsLastColumnAndRowUnpainted) {
    struct Case {
        const char* name;
        QSize size;
        QRgb panel;
    };
    // Each picture's size in pixels and the colour of its panel.
    const Case cases[] = {{"logo", QSize(744, 82), 0xFFFFFF00},
                          {"banner", QSize(737, 59), 0xFFFFFFFF},
                          {"advert", QSize(497, 129), 0xFF00FFFF}};
    for (const Case& c : cases) {
        const ByteVector file = readAsset(std::string("start/") + c.name + ".wmf");
        auto placeable = wmf::readPlaceableMetafile(file);
        ASSERT_TRUE(placeable.ok()) << c.name;
        // 1440 units per inch, that is, twips.
        EXPECT_EQ(placeable->header.inch, 1440) << c.name;
        const QImage image = drawOnScreen(file, c.name);
        ASSERT_EQ(image.size(), c.size) << c.name;
        const int w = c.size.width(), h = c.size.height();
        // Column w - 1 and row h - 1 must keep the screen grey (for the logo, column 743 and row
        // 81). ASSERT stops at the first stray pixel rather than reporting each one.
        for (int y = 0; y < h; ++y) ASSERT_EQ(image.pixel(w - 1, y), kScreenGrey) << c.name << " row " << y;
        for (int x = 0; x < w; ++x) ASSERT_EQ(image.pixel(x, h - 1), kScreenGrey) << c.name << " column " << x;
        // The panel still reaches the pixel just inside those edges, and the top-left corner.
        EXPECT_EQ(image.pixel(w - 2, h - 2), c.panel) << c.name;
        EXPECT_EQ(image.pixel(0, 0), c.panel) << c.name;
    }
}

TEST(StartPictures, TextsAreCentredOnTheirPanels) {
    struct Case {
        const char* name;
        int panelRight;
    };
    for (Case c : {Case{"banner", 4416}, Case{"advert", 2976}}) {
        const ByteVector file = readAsset(std::string("start/") + c.name + ".wmf");
        auto placeable = wmf::readPlaceableMetafile(file);
        ASSERT_TRUE(placeable.ok());
        // These positions are in the metafile's logical units, not pixels.
        const auto positions = textPositions(placeable->metafile);
        ASSERT_FALSE(positions.empty());
        // Records come in pairs, shadow then text, so i steps over the text record of each pair.
        for (std::size_t i = 1; i < positions.size(); i += 2) {
            // Shadow first, moved right and down by the same offset.
            const int offset = positions[i - 1].first - positions[i].first;
            EXPECT_GT(offset, 0);
            EXPECT_EQ(positions[i - 1].second - positions[i].second, offset);
        }
    }
    // Centred with Tahoma bold's widths, the advert's lines start where the
    // reference drawing puts them.
    const ByteVector advertFile = readAsset("start/advert.wmf");
    auto advert = wmf::readPlaceableMetafile(advertFile);
    ASSERT_TRUE(advert.ok());
    const auto positions = textPositions(advert->metafile);
    // Three lines, each with a shadow record and a text record.
    ASSERT_EQ(positions.size(), 6u);
    // The left edges step back by 61 and the baselines down by 230, so each centred line is wider
    // than the one above it.
    const int expectedLeft[] = {406, 345, 284};
    const int expectedBaseline[] = {219, 449, 679};
    for (int line = 0; line < 3; ++line) {
        // Index 2 * line + 1 picks each line's text record rather than its shadow.
        EXPECT_EQ(positions[static_cast<std::size_t>(2 * line + 1)].first, expectedLeft[line]) << line;
        EXPECT_EQ(positions[static_cast<std::size_t>(2 * line + 1)].second, expectedBaseline[line]) << line;
    }
}

TEST(CachedIconPicture, ShowsTheStartIconAboveItsCaption) {
    auto images = readIco(readAsset("start/icon.ico"));
    ASSERT_TRUE(images.ok());
    const Image& icon = (*images)[0];
    const std::string path(48, 'P');  // 49 bytes with its NUL
    auto metafile = wmf::buildIconAndLabelMetafile(icon, u"Презентация", path);
    ASSERT_TRUE(metafile.ok());
    // The metafile's size, counted in 16-bit words and compared in bytes.
    EXPECT_EQ(metafile->size(), 1885u * 2);

    ensureScreenFonts();
    constexpr QRgb kLightBlue = 0xFFC0C0FF;
    QImage image(96, 75, QImage::Format_ARGB32);
    image.fill(kLightBlue);
    QPainter painter(&image);
    // The metafile is mapped onto the whole 96 x 75 image.
    drawMetafile(painter, QRect(0, 0, 96, 75), *metafile);
    painter.end();
    image.save("cached_icon_picture.png");
    // The 32 x 32 icon lands pixel for pixel in columns 32 to 63 of the top 32 rows, centred
    // across the 96-pixel width.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(image.pixel(32 + x, y), icon.at(x, y)) << x << "," << y;
    // Scans down from row 32 for the first row with any pixel off the background. The caption must
    // start at row 36 or later, at least four rows below the icon.
    int firstCaptionRow = -1;
    for (int y = 32; y < 75 && firstCaptionRow < 0; ++y)
        for (int x = 0; x < 96; ++x)
            if (image.pixel(x, y) != kLightBlue) {
                firstCaptionRow = y;
                break;
            }
    EXPECT_GE(firstCaptionRow, 36);

    auto bitmap = readBmp(readAsset("wrong_code/background.bmp"));
    ASSERT_TRUE(bitmap.ok());
    // A metafile wrapping the same bitmap, checked here only by its size in bytes.
    auto stretched = wmf::buildStretchedBitmapMetafile(*bitmap, 846);
    ASSERT_TRUE(stretched.ok());
    EXPECT_EQ(stretched->size(), 3190u);
}
