// The stored seasonal wishes opened by a reader we did not write:
// LibreOffice converts the object's document to PDF, which holds the three
// slides shown in sequence, and to its flat XML, which shows the hidden
// slides, the automatic advances, where every slide link leads -- the two
// links that keep an old slide number included -- and the photo slides'
// entrances.

#include "tests/support/ExternalPrograms.h"
#include "tests/support/GreetingObject.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

namespace {

using namespace fg::testing;

class SeasonalWishesInLibreOffice : public ::testing::Test {
protected:
    void SetUp() override {
        // scripts/test installs all of these: a missing one is a failure, not a skip.
        ASSERT_FALSE(pdfinfo_.empty()) << "needs pdfinfo (poppler-utils)";
        ASSERT_FALSE(folder_.path().empty());
        const fg::formats::Bytes file = greetingObjectFile("seasonal-wishes.obj");
        std::ofstream(document(), std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }

    std::filesystem::path document() const { return folder_.path() / "wishes.ppt"; }

    // Converts the document by the tests' LibreOffice helper, with a private
    // profile; returns the converted file's path.
    QString convert(const char* format) {
        EXPECT_EQ(convertWithLibreOffice(document(), format, folder_.path() / "profile"), "");
        return QString::fromStdString((folder_.path() / (std::string("wishes.") + format)).string());
    }

    // The program's output.
    QString run(const std::string& program, const QString& argument) {
        const std::filesystem::path output = folder_.path() / "output.txt";
        EXPECT_EQ(runProgram({program, argument.toStdString()}, output), 0);
        return QString::fromStdString(readText(output));
    }

    const std::string pdfinfo_ = findProgram("pdfinfo");
    TemporaryFolder folder_;
};

TEST_F(SeasonalWishesInLibreOffice, ThePdfHoldsTheThreeSlidesShownInSequence) {
    const QString pdf = convert("pdf");
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(pdfinfo_, pdf));
    ASSERT_TRUE(pages.hasMatch());
    EXPECT_EQ(pages.captured(1).toInt(), 3);
}

TEST_F(SeasonalWishesInLibreOffice, HiddenSlidesTimesAndLinksComeThrough) {
    QFile file(convert("fodp"));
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
