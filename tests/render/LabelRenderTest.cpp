/*
 * Checks how label captions are wrapped and drawn. renderLabel builds a one-label screen record in
 * memory, turns it into a ScreenWindow and grabs it, while inkIn looks for pure black pixels in a
 * rectangle of that image. The tests compare wrapCaption's lines against visibleWidth and against
 * the rendered image. They also check that layOutCaption's kept layouts equal a fresh wrapCaption
 * for every font and width.
 */
#include "platform/qt/Palette.h"
#include "platform/qt/ScreenWindow.h"
#include "platform/qt/TextLayout.h"
#include "platform/qt/picture/ScreenFonts.h"

#include "platform/qt/CaptionFont.h"
#include <gtest/gtest.h>

using namespace fg::screens;

namespace {

// A screen with one label of the given caption in a box 150 x 20 pixels at (15, 15).
QImage renderLabel(const std::u16string& caption) {
    // The screen fonts are registered before the window is built, so the caption is laid out with
    // them in place.
    fg::platform::qt::ensureScreenFonts();
    ScreenRecord screen;
    screen.name = "FormT";
    // The record measures in fifteenths of a pixel. The client area of 3000 x 1500 becomes 200 x
    // 100 pixels, and the bounds {225, 225, 2250, 300} become the 150 x 20 box at (15, 15) that
    // the comment above gives.
    screen.clientWidth = 3000;
    screen.clientHeight = 1500;
    ControlRecord label = defaultControl(ControlKind::Label);
    label.name = "Label1";
    label.bounds = {225, 225, 2250, 300};
    label.caption = caption;
    label.font = Font{u"Tahoma", 97500, 400, false, false, false, kRussianCharset};
    label.alignment = Alignment::Left;
    screen.controls = {label};
    fg::platform::qt::ScreenWindow window(screen, {});
    // Converting to RGB32 makes pixel() return opaque values that compare exactly with the qRgb(0,
    // 0, 0) in inkIn.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Only exact black counts as ink, so grey antialiased edges are ignored and a glyph is found by
// its solid pixels.
bool inkIn(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0)) return true;
    return false;
}

TEST(Label, LongCaptionWrapsAtWordsAndLosesTheLinesBelowItsBox) {
    const std::u16string caption = u"Часть курса английского языка британского стиля для всех желающих";
    const QFont font = fg::platform::qt::toQFont(Font{u"Tahoma", 97500, 400, false, false, false, kRussianCharset});
    const QStringList lines = fg::platform::qt::wrapCaption(QString::fromStdU16String(caption), fg::platform::qt::CaptionFont(font), 150);
    // At 150 pixels the caption needs at least three lines, so the render below has lines to lose
    // past the box's 20 rows.
    ASSERT_GE(lines.size(), 3);
    // Each line, the last included, must fit the width it was wrapped for, as visibleWidth
    // measures it.
    for (const QString& line : lines) EXPECT_LE(fg::platform::qt::visibleWidth(line, fg::platform::qt::CaptionFont(font)), 150) << line.toStdString();
    // Joining with single spaces gives back the caption only if every break used up exactly one
    // space and no word was split.
    EXPECT_EQ(lines.join(u' '), QString::fromStdU16String(caption));  // broken at spaces only

    const QImage image = renderLabel(caption);
    EXPECT_TRUE(inkIn(image, QRect(15, 15, 150, 20)));
    // The band starts at y 35, just below the box's bottom row (34), spans all 200 columns of the
    // window and ends at row 94. No black there means the lines past the box are clipped rather
    // than drawn lower.
    EXPECT_FALSE(inkIn(image, QRect(0, 35, 200, 60)));  // where the third and later lines would stand
}

TEST(Label, LeadingTrailingAndDoubleSpacesAreKept) {
    const QFont font = fg::platform::qt::toQFont(Font{u"Tahoma", 97500, 400, false, false, false, kRussianCharset});
    // At 500 pixels the text fits on one line, so the returned line shows whether any space was
    // dropped or collapsed.
    const QStringList lines = fg::platform::qt::wrapCaption(QStringLiteral("  a  b "), fg::platform::qt::CaptionFont(font), 500);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.front(), QStringLiteral("  a  b "));
    // The leading spaces move the text right: the caption starts later than without them.
    const QImage spaced = renderLabel(u"  x");
    const QImage plain = renderLabel(u"x");
    // Scans the box's columns 15 to 164 over its 20 rows and returns the first one with black, or
    // -1 if the box has none.
    auto firstInkColumn = [](const QImage& image) {
        for (int x = 15; x < 165; ++x)
            if (inkIn(image, QRect(x, 15, 1, 20))) return x;
        return -1;
    };
    // If the leading spaces were trimmed when drawing, both captions would start in the same
    // column.
    EXPECT_GT(firstInkColumn(spaced), firstInkColumn(plain));
}

// A caption laid out once is kept apart for each font and width: every later
// layout is the caption wrapped anew for its own font and width.
TEST(Label, KeptLayoutIsTheCaptionWrappedForItsFontAndWidth) {
    fg::platform::qt::ensureScreenFonts();
    const QString caption = QStringLiteral("Часть курса английского языка британского стиля для всех желающих");
    QFont unhinted = fg::platform::qt::toQFont(Font{u"Tahoma", 97500, 400, false, false, false, kRussianCharset});
    // This font differs from the first case only in its hinting preference, so a kept layout has
    // to be told apart by hinting too.
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    struct Case {
        QFont font;
        int width;
    };
    // Each case differs from the first in one respect: width 400 instead of 150, weight 700
    // instead of 400, a larger size, or no hinting.
    const Case cases[] = {
        {fg::platform::qt::toQFont(Font{u"Tahoma", 97500, 400, false, false, false, kRussianCharset}), 150},
        {fg::platform::qt::toQFont(Font{u"Tahoma", 97500, 400, false, false, false, kRussianCharset}), 400},
        {fg::platform::qt::toQFont(Font{u"Tahoma", 97500, 700, false, false, false, kRussianCharset}), 150},
        {fg::platform::qt::toQFont(Font{u"Tahoma", 142500, 700, false, false, false, kRussianCharset}), 150},
        {unhinted, 150},
    };
    // The first pass stores a layout for each case and the second pass reads them back. Layouts
    // kept under too coarse a key would return another case's lines, for example the 150-pixel
    // lines for the 400-pixel case.
    for (int pass = 0; pass < 2; ++pass) {  // the second pass finds every layout kept
        for (const Case& c : cases) {
            SCOPED_TRACE(c.font.key().toStdString() + " hinting " + std::to_string(c.font.hintingPreference()) +
                         " width " + std::to_string(c.width) + " pass " + std::to_string(pass));
            const fg::platform::qt::CaptionFont font(c.font);
            const QStringList expected = fg::platform::qt::wrapCaption(caption, font, c.width);
            const auto& lines = fg::platform::qt::layOutCaption(caption, font, c.width);
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(expected.size()));
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(lines[i].text, expected[static_cast<qsizetype>(i)]);
                // Each kept line carries a width, which must equal visibleWidth of that line's
                // text in the same font.
                EXPECT_EQ(lines[i].width, fg::platform::qt::visibleWidth(expected[static_cast<qsizetype>(i)], font));
            }
        }
    }
}

}  // namespace
