// A slide picture read by a metafile reader we did not write: LibreOffice
// converts the question page's placeable metafile to a PNG page at 96 dpi,
// where the picture must come out 5 x 3.75 in (480 x 360 pixels) with its
// number box, answer buttons and clip icon in their places. Skips itself
// where LibreOffice is not installed.

#include "formats/ppt/render/SlideMetafile.h"
#include "tests/unit/formats_ppt_render/QuestionPage.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace fg::formats::ppt;

namespace {

// The smallest rectangle holding every pixel that `wanted` accepts.
template <typename Predicate>
QRect boundsOf(const QImage& image, Predicate wanted) {
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(image.pixel(x, y))) found |= QRect(x, y, 1, 1);
    return found;
}

bool near(QRgb pixel, QRgb colour) {
    return std::abs(qRed(pixel) - qRed(colour)) <= 2 && std::abs(qGreen(pixel) - qGreen(colour)) <= 2 &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= 2;
}

}  // namespace

TEST(SlidePictureInLibreOffice, QuestionPageKeepsItsSizeAndLayout) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "needs soffice (libreoffice-impress)";

    const model::Presentation presentation = samples::questionPresentation();
    auto picture = render::renderSlideMetafile(presentation, presentation.slides[0]);
    ASSERT_TRUE(picture.ok()) << picture.error().describe();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("question.wmf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(picture->data()), static_cast<qint64>(picture->size()));
    file.close();

    QProcess convert;
    convert.setProcessChannelMode(QProcess::MergedChannels);
    convert.start(soffice, {QStringLiteral("--headless"),
                            QStringLiteral("-env:UserInstallation=file://") + folder.filePath(QStringLiteral("profile")),
                            QStringLiteral("--convert-to"), QStringLiteral("png"), QStringLiteral("--outdir"),
                            folder.path(), file.fileName()});
    ASSERT_TRUE(convert.waitForFinished(180000)) << "LibreOffice did not finish";
    const QImage page(folder.filePath(QStringLiteral("question.png")));
    ASSERT_FALSE(page.isNull()) << convert.readAll().toStdString();

    // The page is white; the picture's outer edges are the number box at
    // the top left and the last button's outline at the bottom right.
    const QRect whole = boundsOf(page, [](QRgb p) { return !near(p, qRgb(0xFF, 0xFF, 0xFF)) && qAlpha(p) != 0; });
    EXPECT_NEAR(whole.width(), 480, 2);
    EXPECT_NEAR(whole.height(), 360, 2);

    const QRect number = boundsOf(page, [](QRgb p) { return near(p, qRgb(0x00, 0xFF, 0xFF)); });
    EXPECT_NEAR(number.left(), whole.left(), 2);
    EXPECT_NEAR(number.top(), whole.top(), 2);
    EXPECT_NEAR(number.width(), 72, 3);
    EXPECT_NEAR(number.height(), 56, 3);

    for (int top : samples::kAnswerTops) {
        const int y = whole.top() + top / 12 + 20;
        EXPECT_TRUE(near(page.pixel(whole.left() + 470, y), qRgb(0xCE, 0xCE, 0xCE))) << "button at " << top;
    }
    const QRect notes = boundsOf(page, [](QRgb p) { return near(p, qRgb(0xE0, 0x00, 0x00)); });
    EXPECT_GE(notes.left(), whole.left() + 408) << "the clip icon stands in the top-right box";
    EXPECT_LE(notes.bottom(), whole.top() + 56);
}
