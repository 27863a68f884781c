// The stored seasonal wishes opened by a reader we did not write:
// LibreOffice converts the object's document to PDF, which holds the three
// slides shown in sequence, and to its flat XML, which shows the hidden
// slides, the automatic advances, where every slide link leads -- the two
// links that keep an old slide number included -- and the photo slides'
// entrances.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace {

// The object data's header before the compound file.
constexpr qint64 kObjectHeaderSize = 24;

class SeasonalWishesInLibreOffice : public ::testing::Test {
protected:
    void SetUp() override {
        // scripts/test installs all of these: a missing one is a failure, not a skip.
        helper_ = QString::fromLocal8Bit(std::getenv("FG_LIBREOFFICE_HELPER"));
        python_ = QStandardPaths::findExecutable(QStringLiteral("python3"));
        pdfinfo_ = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        ASSERT_FALSE(helper_.isEmpty()) << "FG_LIBREOFFICE_HELPER names tests/support/libreoffice.py";
        ASSERT_FALSE(python_.isEmpty() || pdfinfo_.isEmpty()) << "needs python3 and pdfinfo (poppler-utils)";
        ASSERT_TRUE(folder_.isValid());
        QFile object(QString::fromLocal8Bit(std::getenv("FG_ASSETS_DIR")) +
                     QStringLiteral("/greeting/seasonal-wishes.obj"));
        ASSERT_TRUE(object.open(QIODevice::ReadOnly));
        object.seek(kObjectHeaderSize);
        QFile document(folder_.filePath(QStringLiteral("wishes.ppt")));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write(object.readAll());
    }

    // Converts the document by the tests' LibreOffice helper, with a private
    // profile; returns the converted file's path.
    QString convert(const QString& format) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(python_, {helper_, QStringLiteral("convert"), QStringLiteral("--to"), format,
                                QStringLiteral("--outdir"), folder_.path(), QStringLiteral("--profile"),
                                folder_.filePath(QStringLiteral("profile")),
                                folder_.filePath(QStringLiteral("wishes.ppt"))});
        EXPECT_TRUE(process.waitForFinished(240000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
        return folder_.filePath(QStringLiteral("wishes.") + format);
    }

    QString run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QString helper_;
    QString python_;
    QString pdfinfo_;
    QTemporaryDir folder_;
};

TEST_F(SeasonalWishesInLibreOffice, ThePdfHoldsTheThreeSlidesShownInSequence) {
    const QString pdf = convert(QStringLiteral("pdf"));
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(pdfinfo_, {pdf}));
    ASSERT_TRUE(pages.hasMatch());
    EXPECT_EQ(pages.captured(1).toInt(), 3);
}

TEST_F(SeasonalWishesInLibreOffice, HiddenSlidesTimesAndLinksComeThrough) {
    QFile file(convert(QStringLiteral("fodp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());

    // Page styles: which hide their page, and after how many seconds they advance.
    std::set<QString> hiddenStyles;
    std::map<QString, int> seconds;
    QRegularExpression style(
        QStringLiteral("<style:style style:name=\"(dp\\d+)\" "
                       "style:family=\"drawing-page\">\\s*<style:drawing-page-properties ([^>]*)>"));
    for (auto match = style.globalMatch(xml); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString properties = found.captured(2);
        if (properties.contains(QStringLiteral("presentation:visibility=\"hidden\"")))
            hiddenStyles.insert(found.captured(1));
        const QRegularExpressionMatch time =
            QRegularExpression(QStringLiteral("presentation:duration=\"PT(\\d+)S\"")).match(properties);
        if (time.hasMatch() && properties.contains(QStringLiteral("transition-type=\"automatic\"")))
            seconds[found.captured(1)] = time.captured(1).toInt();
    }

    // Each page's style and the pages its slide links lead to.
    QRegularExpression page(QStringLiteral("<draw:page draw:name=\"page(\\d+)\" draw:style-name=\"(dp\\d+)\""));
    QRegularExpression link(QStringLiteral("presentation:action=\"show\"[^>]*xlink:href=\"#page(\\d+)\""));
    QRegularExpression entrance(QStringLiteral("presentation:preset-id=\"ooo-entrance-([a-z-]+)\""));
    std::vector<int> shown, times;
    std::map<int, std::multiset<int>> links;
    std::map<int, QStringList> entrances;
    const QStringList pages = xml.split(QStringLiteral("<draw:page "));
    for (qsizetype i = 1; i < pages.size(); ++i) {
        const QRegularExpressionMatch found = page.match(QStringLiteral("<draw:page ") + pages[i]);
        ASSERT_TRUE(found.hasMatch());
        const int number = found.captured(1).toInt();
        if (!hiddenStyles.count(found.captured(2))) shown.push_back(number);
        times.push_back(seconds.count(found.captured(2)) ? seconds[found.captured(2)] : 0);
        for (auto target = link.globalMatch(pages[i]); target.hasNext();)
            links[number].insert(target.next().captured(1).toInt());
        for (auto effect = entrance.globalMatch(pages[i]); effect.hasNext();)
            entrances[number] << effect.next().captured(1);
    }
    ASSERT_EQ(pages.size() - 1, 30);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 29}));
    EXPECT_EQ(times, (std::vector<int>{1, 0,  0,  11, 21, 19, 17, 27, 27, 13, 21, 19, 29, 21, 13,
                                       7, 17, 15, 13, 20, 18, 12, 18, 16, 19, 17, 12, 0,  0,  0}));

    // The menu's sound-folder button reaches the advert, the introduction's
    // proceed button the first photo slide, whatever titles they keep.
    EXPECT_EQ(links[2], (std::multiset<int>{1, 1, 1, 3, 30}));
    EXPECT_EQ(links[3], (std::multiset<int>{1, 1, 4, 16}));
    for (int number = 4; number <= 15; ++number)
        EXPECT_EQ(links[number], (std::multiset<int>{1, number - 1})) << number;
    for (int number = 16; number <= 28; ++number) {
        const bool strip = number == 20 || number == 22 || number == 24;
        const std::multiset<int> expected = strip ? std::multiset<int>{1, 4} : std::multiset<int>{4};
        EXPECT_EQ(links[number], expected) << number;
    }
    EXPECT_EQ(links[29], (std::multiset<int>{29}));
    EXPECT_EQ(links[30], (std::multiset<int>{1, 30}));

    // The photo slides' entrances come through the timing trees, one after
    // the other; the other slides have none.
    const QStringList twoParts{QStringLiteral("random"), QStringLiteral("random")};
    const std::map<int, QStringList> expected{
        {16, {QStringLiteral("appear")}},
        {17, twoParts},
        {18, twoParts},
        {19, twoParts},
        {20, twoParts + QStringList{QStringLiteral("fly-in")}},
        {21, twoParts},
        {22, twoParts},
        {23, twoParts + QStringList{QStringLiteral("appear")}},
        {24, twoParts},
        {25, twoParts + QStringList{QStringLiteral("appear")}},
        {26, twoParts + QStringList{QStringLiteral("appear")}},
        {27, {QStringLiteral("fly-in"), QStringLiteral("appear"), QStringLiteral("stretchy")}},
        {28, {QStringLiteral("fly-in"), QStringLiteral("appear")}},
    };
    EXPECT_EQ(entrances, expected);
}

}  // namespace
