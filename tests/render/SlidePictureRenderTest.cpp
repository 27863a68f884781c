// A slide picture drawn by our own metafile player on Qt, at the size it
// has in a preview slide: 5 x 3.75 in, 480 x 360 pixels at 96 dpi, 12 master
// units to the pixel. The image is kept for a look by eye.

#include "formats/ppt/render/SlideMetafile.h"
#include "platform/qt/picture/Picture.h"
#include "platform/qt/picture/ScreenFonts.h"
#include "tests/unit/formats_ppt_render/QuestionPage.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace fg::formats::ppt;

namespace {

int lightness(QRgb pixel) {
    return qGray(pixel);
}

}  // namespace

TEST(SlidePicture, QuestionPageAtHalfSizeShowsItsBoxesButtonsAndIcon) {
    fg::platform::qt::ensureScreenFonts();
    const model::Presentation presentation = samples::questionPresentation();
    auto file = render::renderSlideMetafile(presentation, presentation.slides[0]);
    ASSERT_TRUE(file.ok()) << file.error().describe();
    ASSERT_EQ(fg::platform::qt::pictureNaturalSize(*file), QSize(480, 360));

    QImage image(480, 360, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    fg::platform::qt::drawPicture(painter, QPoint(0, 0), *file);
    painter.end();
    QDir().mkpath(FG_SCREENSHOT_DIR);
    image.save(QStringLiteral(FG_SCREENSHOT_DIR "/slide-picture-question.png"));

    EXPECT_EQ(image.pixel(5, 5), qRgb(0x00, 0xFF, 0xFF)) << "the number box, 72 x 56";
    EXPECT_EQ(image.pixel(410, 2), qRgb(0xFF, 0xFF, 0xFF)) << "the background beside the icon";
    for (int top : samples::kAnswerTops) {
        const int y = top / 12;  // the button's top edge in pixels
        EXPECT_EQ(image.pixel(473, y + 20), qRgb(0xCE, 0xCE, 0xCE)) << "the face of the button at " << top;
        EXPECT_GT(lightness(image.pixel(240, y + 3)), 0xCE) << "its lit upper bevel";
        EXPECT_LT(lightness(image.pixel(240, y + 74)), 0xCE) << "its shaded lower bevel";
    }
    int red = 0;
    for (int y = 0; y < 56; ++y)
        for (int x = 408; x < 480; ++x) red += image.pixel(x, y) == qRgb(0xE0, 0, 0);
    EXPECT_GT(red, 20) << "the notes of the clip icon";
    int magenta = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 480; ++x) magenta += image.pixel(x, y) == qRgb(0xFF, 0, 0xFF);
    EXPECT_EQ(magenta, 0) << "the picture covers its whole frame";
}
