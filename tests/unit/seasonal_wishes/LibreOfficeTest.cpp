// The stored seasonal wishes opened by a reader we did not write:
// LibreOffice converts the object's document to PDF, which holds the three
// slides shown in sequence, and to its flat XML, which shows the hidden
// slides, the automatic advances, where every slide link leads -- the two
// links that keep an old slide number included --, the photo slides'
// entrances, every slide's transition, the song that the first photo
// slide's transition plays, and the animated decorations over the photos.
// LibreOffice also draws the menu, a wish and three photo slides into
// build/screenshots/seasonal-wishes/, checked for their colours and photos.
// Each conversion runs once, with a private profile of its own, and is
// shared by the tests.

#include "formats/gif/GifInPng.h"
#include "formats/gif/GifReader.h"
#include "tests/support/ExternalPrograms.h"
#include "tests/support/GreetingObject.h"
#include "tools/seasonal_wishes/Assets.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace fg::testing;
namespace fs = std::filesystem;
namespace wishes = fg::tools::seasonal_wishes;

// The slides drawn into pictures: the menu, a wish and three photo slides.
const std::vector<int> kDrawnSlides{2, 5, 16, 20, 25};
constexpr int kDrawnWidth = 1280;  // pixels, 128 to the inch

// The document written once into a folder of its own; each conversion is
// made on its first use and kept for the other tests.
class ConvertedWishes {
public:
    static ConvertedWishes& instance() {
        static ConvertedWishes converted;
        return converted;
    }

    const fs::path& folder() const { return folder_.path(); }
    fs::path document() const { return folder() / "wishes.ppt"; }

    // LibreOffice's log when the conversion to the format failed, else nothing.
    const std::string& convert(const std::string& format) {
        auto [done, added] = conversions_.try_emplace(format);
        if (added) done->second = convertWithLibreOffice(document(), format.c_str(), folder() / ("profile-" + format));
        return done->second;
    }

    // The flat XML export's text; empty when the conversion failed.
    const QString& flat() {
        if (flat_.isEmpty() && convert("fodp").empty()) {
            QFile file(QString::fromStdString((folder() / "wishes.fodp").string()));
            if (file.open(QIODevice::ReadOnly)) flat_ = QString::fromUtf8(file.readAll());
        }
        return flat_;
    }

    // The folder the drawn slides go to: the build's screenshots.
    static fs::path screenshots() {
        const char* folder = std::getenv("FG_SCREENSHOT_DIR");
        return folder ? fs::path(folder) : fs::path("screenshots/seasonal-wishes");
    }

    // A drawn slide's picture.
    static fs::path drawing(int slide) {
        char name[16];
        std::snprintf(name, sizeof name, "slide-%02d.png", slide);
        return screenshots() / name;
    }

    // LibreOffice's log when drawing the slides failed, else nothing; the
    // pictures of an earlier run are removed first.
    const std::string& draw() {
        if (!drawn_) {
            std::error_code ignored;
            fs::create_directories(screenshots(), ignored);
            for (int slide : kDrawnSlides) fs::remove(drawing(slide), ignored);
            drawn_ = drawSlidesWithLibreOffice(document(), kDrawnSlides, kDrawnWidth, screenshots(),
                                               folder() / "profile-png");
        }
        return *drawn_;
    }

private:
    ConvertedWishes() {
        if (folder().empty()) return;
        const fg::formats::Bytes file = greetingObjectFile("seasonal-wishes.obj");
        std::ofstream(document(), std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }

    TemporaryFolder folder_;
    std::map<std::string, std::string> conversions_;
    QString flat_;
    std::optional<std::string> drawn_;
};

// One page of the flat XML: its number, its drawing-page style's
// properties (with the elements inside them) and its own text.
struct Page {
    int number = 0;
    QString style;
    QString text;
};

std::vector<Page> pagesOf(const QString& xml) {
    std::map<QString, QString> styles;
    QRegularExpression style(
        QStringLiteral("<style:style style:name=\"(dp\\d+)\" style:family=\"drawing-page\">(.*?)</style:style>"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto match = style.globalMatch(xml); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        styles[found.captured(1)] = found.captured(2);
    }
    QRegularExpression named(QStringLiteral("^draw:name=\"page(\\d+)\" draw:style-name=\"(dp\\d+)\""));
    std::vector<Page> pages;
    const QStringList parts = xml.split(QStringLiteral("<draw:page "));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString text = parts[i].left(parts[i].indexOf(QStringLiteral("</draw:page>")));
        const QRegularExpressionMatch found = named.match(text);
        pages.push_back({found.hasMatch() ? found.captured(1).toInt() : 0, styles[found.captured(2)], text});
    }
    return pages;
}

// The value of the attribute in the element's text, or a null string.
QString attribute(const QString& element, const QString& name) {
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(name) + QStringLiteral("=\"([^\"]*)\""))
            .match(element);
    return found.hasMatch() ? found.captured(1) : QString();
}

QStringList elements(const QString& text, const QString& name) {
    QStringList found;
    QRegularExpression element(QStringLiteral("<") + QRegularExpression::escape(name) + QStringLiteral("\\b[^>]*>"));
    for (auto match = element.globalMatch(text); match.hasNext();) found << match.next().captured(0);
    return found;
}

QByteArray bytes(fg::formats::Bytes data) {
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
}

QByteArray readFile(const fs::path& path) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pictures and sounds the document was built from.
const wishes::Assets& builtAssets() {
    static const wishes::Assets assets = [] {
        const char* folder = std::getenv("FG_ASSETS_DIR");
        auto loaded = wishes::loadAssets(std::string(folder ? folder : "assets") + "/greeting_wishes");
        if (!loaded.ok()) throw std::runtime_error(loaded.error().describe());
        return std::move(*loaded);
    }();
    return assets;
}

class SeasonalWishesInLibreOffice : public ::testing::Test {
protected:
    void SetUp() override {
        // scripts/test installs all of these: a missing one is a failure, not a skip.
        ASSERT_FALSE(pdfinfo_.empty()) << "needs pdfinfo (poppler-utils)";
        ASSERT_FALSE(converted().folder().empty());
    }

    static ConvertedWishes& converted() { return ConvertedWishes::instance(); }

    // The converted file's path; the conversion's failure is the test's.
    QString convert(const char* format) {
        EXPECT_EQ(converted().convert(format), "");
        return QString::fromStdString((converted().folder() / (std::string("wishes.") + format)).string());
    }

    // The program's output.
    QString run(const std::string& program, const QString& argument) {
        const fs::path output = converted().folder() / "output.txt";
        EXPECT_EQ(runProgram({program, argument.toStdString()}, output), 0);
        return QString::fromStdString(readText(output));
    }

    const std::string pdfinfo_ = findProgram("pdfinfo");
};

TEST_F(SeasonalWishesInLibreOffice, ThePdfHoldsTheThreeSlidesShownInSequence) {
    const QString pdf = convert("pdf");
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(pdfinfo_, pdf));
    ASSERT_TRUE(pages.hasMatch());
    EXPECT_EQ(pages.captured(1).toInt(), 3);
}

TEST_F(SeasonalWishesInLibreOffice, HiddenSlidesTimesAndLinksComeThrough) {
    const QString& xml = converted().flat();
    ASSERT_FALSE(xml.isEmpty()) << converted().convert("fodp");

    // Each page's style (whether it hides its page, after how many seconds
    // it advances) and the pages its slide links lead to.
    QRegularExpression time(QStringLiteral("presentation:duration=\"PT(\\d+)S\""));
    QRegularExpression link(QStringLiteral("presentation:action=\"show\"[^>]*xlink:href=\"#page(\\d+)\""));
    QRegularExpression entrance(QStringLiteral("presentation:preset-id=\"ooo-entrance-([a-z-]+)\""));
    std::vector<int> shown, times;
    std::map<int, std::multiset<int>> links;
    std::map<int, QStringList> entrances;
    const std::vector<Page> pages = pagesOf(xml);
    ASSERT_EQ(pages.size(), 30u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        ASSERT_EQ(page.number, static_cast<int>(i + 1));
        if (!page.style.contains(QStringLiteral("presentation:visibility=\"hidden\""))) shown.push_back(page.number);
        const QRegularExpressionMatch seconds = time.match(page.style);
        const bool automatic = page.style.contains(QStringLiteral("transition-type=\"automatic\""));
        times.push_back(seconds.hasMatch() && automatic ? seconds.captured(1).toInt() : 0);
        for (auto target = link.globalMatch(page.text); target.hasNext();)
            links[page.number].insert(target.next().captured(1).toInt());
        for (auto effect = entrance.globalMatch(page.text); effect.hasNext();)
            entrances[page.number] << effect.next().captured(1);
    }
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

TEST_F(SeasonalWishesInLibreOffice, EverySlideHasItsTransitionAtItsSpeed) {
    const std::vector<Page> pages = pagesOf(converted().flat());
    ASSERT_EQ(pages.size(), 30u) << converted().convert("fodp");

    // LibreOffice writes box out as a rectangular iris wipe; slow as 1 s,
    // medium as 0.75 s.
    const QString boxOut = QStringLiteral("irisWipe/rectangle"), random = QStringLiteral("random/");
    const struct {
        int first, last;
        QString effect;
        QString duration;
    } transitions[] = {
        {1, 15, boxOut, QStringLiteral("1s")},
        {16, 16, random, QStringLiteral("0.75s")},
        {17, 28, random, QStringLiteral("1s")},
        {29, 30, boxOut, QStringLiteral("1s")},
    };
    for (const auto& expected : transitions) {
        for (int number = expected.first; number <= expected.last; ++number) {
            const Page& page = pages[static_cast<std::size_t>(number - 1)];
            ASSERT_EQ(page.number, number);
            // The slide's own transition is the filter that names no shape.
            QStringList own;
            for (const QString& filter : elements(page.text, QStringLiteral("anim:transitionFilter")))
                if (attribute(filter, QStringLiteral("smil:targetElement")).isNull())
                    own << attribute(filter, QStringLiteral("smil:type")) + QLatin1Char('/') +
                               attribute(filter, QStringLiteral("smil:subtype")) + QLatin1Char(' ') +
                               attribute(filter, QStringLiteral("smil:dur"));
            EXPECT_EQ(own, QStringList{expected.effect + QLatin1Char(' ') + expected.duration}) << "slide " << number;
            // The page's style names the same effect.
            const QString styled = attribute(page.style, QStringLiteral("smil:type")) + QLatin1Char('/') +
                                   attribute(page.style, QStringLiteral("smil:subtype"));
            EXPECT_EQ(styled, expected.effect) << "slide " << number;
        }
    }
}

TEST_F(SeasonalWishesInLibreOffice, TheFirstPhotoSlidesTransitionPlaysTheSongOnce) {
    const QString& xml = converted().flat();
    const std::vector<Page> pages = pagesOf(xml);
    ASSERT_EQ(pages.size(), 30u) << converted().convert("fodp");

    // The one transition sound of the document, on slide 16, in its style
    // and in its timing tree, played once.
    EXPECT_EQ(elements(xml, QStringLiteral("presentation:sound")).size(), 1);
    const QStringList audio = elements(xml, QStringLiteral("anim:audio"));
    ASSERT_EQ(audio.size(), 1);
    const Page& photo = pages[15];
    ASSERT_TRUE(photo.text.contains(audio[0]));
    const QString href = attribute(audio[0], QStringLiteral("xlink:href"));
    EXPECT_EQ(attribute(photo.style, QStringLiteral("xlink:href")), href);
    EXPECT_TRUE(attribute(audio[0], QStringLiteral("smil:repeatCount")).isNull()) << audio[0].toStdString();

    // LibreOffice takes the embedded sound into its profile's gallery and
    // links the file from there, relative to the exported document: the
    // song's WAVE holding MPEG Layer III (format tag 0x0055), byte for byte
    // as the document was built with it.
    ASSERT_FALSE(href.isEmpty());
    const fs::path file = converted().folder() / QUrl::fromPercentEncoding(href.toUtf8()).toStdString();
    const QByteArray song = readFile(file);
    ASSERT_GE(song.size(), 22) << file;
    EXPECT_EQ(song.left(4), "RIFF");
    EXPECT_EQ(song.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(static_cast<unsigned char>(song[20]) | static_cast<unsigned char>(song[21]) << 8, 0x0055);
    EXPECT_EQ(song.size(), static_cast<qsizetype>(builtAssets().song.size()));
    EXPECT_TRUE(song == bytes(builtAssets().song)) << "the linked sound is not the song";
}

TEST_F(SeasonalWishesInLibreOffice, PhotoSlidesShowTheirPhotoAndAnimatedDecorations) {
    const std::vector<Page> pages = pagesOf(converted().flat());
    ASSERT_EQ(pages.size(), 30u) << converted().convert("fodp");

    // The pictures by name, as LibreOffice's images can be told apart:
    // a decoration by the GIF its PNG carries, a photo by its JPEG (which
    // LibreOffice keeps with trailing bytes after its end), the sound icon
    // as it is.
    const wishes::Assets& assets = builtAssets();
    const std::array<const char*, wishes::kDecorationCount> decorationNames{
        "lights string", "vertical lights string", "bauble", "sparkle", "deer", "fairy", "fir tree",
        "long lights string", "star", "unicorn", "bird", "angel", "garland", "wreath"};
    const std::array<const char*, 12> photoNames{
        "snowy stream",     "farm wagon", "chapel at dusk", "fireplace",    "crescent moon",   "poinsettias",
        "painted cottage", "snowy slope", "pink sky",      "firs in blue", "lit fir at dusk", "foggy valley"};
    std::map<QByteArray, std::string> gifs;
    for (std::size_t i = 0; i < wishes::kDecorationCount; ++i) {
        auto gif = fg::formats::readOfficeGif(assets.decorations[i]);
        ASSERT_TRUE(gif.ok()) << decorationNames[i] << ": " << gif.error().describe();
        gifs[bytes(*gif)] = decorationNames[i];
    }
    const auto nameOf = [&](const QByteArray& data) -> std::string {
        if (auto gif = gifs.find(data); gif != gifs.end()) return gif->second;
        for (std::size_t i = 0; i < photoNames.size(); ++i)
            if (data.startsWith(bytes(assets.photos[i]))) return photoNames[i];
        return data == bytes(assets.soundIcon) ? "sound icon" : "other picture";
    };

    using Census = std::map<std::string, int>;
    const Census lastShow{{"foggy valley", 1}, {"vertical lights string", 19}, {"bauble", 14}, {"lights string", 14},
                          {"sparkle", 1},      {"deer", 1},                    {"bird", 1}};
    Census withAdvert = lastShow;
    withAdvert["sound icon"] = 1;  // the advert narration's icon, under the photo
    const std::map<int, Census> expected{
        {16, {{"snowy stream", 1}, {"lights string", 25}, {"vertical lights string", 15}, {"bauble", 16},
              {"sparkle", 1}, {"deer", 1}}},
        {17, {{"farm wagon", 1}, {"lights string", 8}, {"sparkle", 2}, {"fir tree", 1}, {"long lights string", 1}}},
        {18, {{"chapel at dusk", 1}, {"lights string", 6}, {"sparkle", 6}, {"vertical lights string", 3}}},
        {19, {{"fireplace", 1}, {"garland", 1}, {"wreath", 2}, {"sparkle", 1}}},
        {20, {{"crescent moon", 1}, {"sparkle", 2}}},
        {21, {{"poinsettias", 1}, {"lights string", 1}, {"wreath", 1}}},
        {22, {{"painted cottage", 1}, {"long lights string", 2}, {"sparkle", 2}, {"angel", 1},
              {"vertical lights string", 7}, {"lights string", 2}}},
        {23, {{"snowy slope", 1}, {"unicorn", 1}, {"sparkle", 1}}},
        {24, {{"pink sky", 1}, {"sparkle", 2}, {"lights string", 5}}},
        {25, {{"firs in blue", 1}, {"fairy", 1}, {"sparkle", 1}}},
        {26, {{"lit fir at dusk", 1}, {"fairy", 1}, {"bauble", 9}, {"vertical lights string", 6}, {"star", 1},
              {"lights string", 7}}},
        {27, lastShow},
        {28, withAdvert},
    };

    QRegularExpression data(QStringLiteral("<office:binary-data>([^<]*)</office:binary-data>"));
    std::map<int, Census> found;
    std::set<std::string> animated;
    for (const Page& page : pages) {
        for (auto match = data.globalMatch(page.text); match.hasNext();) {
            const QByteArray image = QByteArray::fromBase64(match.next().captured(1).toLatin1());
            if (image.startsWith("GIF")) {
                EXPECT_TRUE(image.startsWith("GIF89a")) << "slide " << page.number;
                const std::string name = nameOf(image);
                // Each decoration's GIF is an animation of more than one frame.
                if (animated.insert(name).second) {
                    auto gif = fg::formats::readGif(std::as_bytes(std::span(image.constData(), image.size())));
                    ASSERT_TRUE(gif.ok()) << name << ": " << gif.error().describe();
                    EXPECT_GT(gif->frames.size(), 1u) << name;
                }
            }
            if (page.number >= 16 && page.number <= 28)
                ++found[page.number][nameOf(image)];
            else
                EXPECT_FALSE(image.startsWith("GIF")) << "a GIF on slide " << page.number;
        }
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(animated.size(), wishes::kDecorationCount);
}

// The mean colour of a square of `side` pixels at the pixel `at`.
QColor meanColour(const QImage& image, QPoint at, int side) {
    long red = 0, green = 0, blue = 0, count = 0;
    for (int y = at.y(); y < at.y() + side && y < image.height(); ++y)
        for (int x = at.x(); x < at.x() + side && x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel), green += qGreen(pixel), blue += qBlue(pixel), ++count;
        }
    if (count == 0) return {};
    return QColor(static_cast<int>(red / count), static_cast<int>(green / count), static_cast<int>(blue / count));
}

int distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// The share of the picture's cells, each 40 pixels square, whose mean
// colour is near the photo's at the same place, the photo stretched over
// the whole slide.
double likeness(const QImage& drawn, const QImage& photo) {
    const QImage stretched = photo.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    constexpr int kCell = 40;
    int near = 0, cells = 0;
    for (int y = 0; y + kCell <= drawn.height(); y += kCell)
        for (int x = 0; x + kCell <= drawn.width(); x += kCell, ++cells)
            near += distance(meanColour(drawn, {x, y}, kCell), meanColour(stretched, {x, y}, kCell)) <= 40;
    return static_cast<double>(near) / cells;
}

TEST_F(SeasonalWishesInLibreOffice, DrawsTheMenuAWishAndPhotoSlides) {
    ASSERT_EQ(converted().draw(), "");
    std::map<int, QImage> drawn;
    for (int number : kDrawnSlides) {
        const fs::path file = ConvertedWishes::drawing(number);
        const QImage image(QString::fromStdString(file.string()));
        ASSERT_EQ(image.size(), QSize(kDrawnWidth, kDrawnWidth * 3 / 4)) << file;
        drawn[number] = image.convertToFormat(QImage::Format_RGB32);
    }

    // Plain-coloured places, in inches from the slide's top-left corner.
    const QColor yellow(0xFF, 0xFF, 0x00), cyan(0x00, 0xFF, 0xFF), white(0xFF, 0xFF, 0xFF);
    const struct {
        int slide;
        double left, top;
        QColor colour;
        const char* what;
    } spots[] = {
        {2, 0.1, 0.1, yellow, "the product-name strip"},
        {2, 0.2, 6.0, cyan, "the sound-folder button"},
        {2, 5.0, 5.2, white, "the click area below the wish line"},
        {5, 0.1, 0.1, yellow, "the product-name strip"},
        {5, 1.7, 6.5, yellow, "the credit button"},
        {5, 5.0, 5.4, white, "the page below the wish"},
        {20, 9.95, 7.45, yellow, "the small product-name strip"},
    };
    for (const auto& spot : spots) {
        const QPoint at(static_cast<int>(spot.left * 128), static_cast<int>(spot.top * 128));
        const QColor found = meanColour(drawn[spot.slide], at, 4);
        EXPECT_LE(distance(found, spot.colour), 16)
            << "slide " << spot.slide << ", " << spot.what << ": " << found.name().toStdString();
    }

    // The photo slides' buttons where their table puts them: the red home
    // button and the blue translation button, each 1.42 x 1.17 in, told by
    // the strongest channel of the button's middle inch.
    const struct {
        int slide;
        double left, top;
        int channel;  // 0 red, 2 blue
        const char* what;
    } buttons[] = {
        {16, 8.58, 0, 0, "home, top right"},          {16, 0, 0, 2, "translation, top left"},
        {20, 0, 0, 0, "home, top left"},              {20, 1.42, 0, 2, "translation, beside it"},
        {25, 8.58, 6.33, 0, "home, bottom right"},    {25, 0, 6.33, 2, "translation, bottom left"},
    };
    for (const auto& button : buttons) {
        const QPoint at(static_cast<int>((button.left + 0.21) * 128), static_cast<int>((button.top + 0.08) * 128));
        const QColor mean = meanColour(drawn[button.slide], at, 128);
        const std::array<int, 3> channels{mean.red(), mean.green(), mean.blue()};
        EXPECT_EQ(std::max_element(channels.begin(), channels.end()) - channels.begin(), button.channel)
            << "slide " << button.slide << ", " << button.what << ": " << mean.name().toStdString();
    }

    // Each photo slide shows its own photo, stretched over the slide, more
    // like it than like any other photo.
    const wishes::Assets& assets = builtAssets();
    for (const int number : {16, 20, 25}) {
        std::vector<double> shares;
        for (const fg::formats::ByteVector& jpeg : assets.photos)
            shares.push_back(likeness(drawn[number], QImage::fromData(bytes(jpeg), "JPEG")));
        const double own = shares[static_cast<std::size_t>(number - 16)];
        EXPECT_EQ(*std::max_element(shares.begin(), shares.end()), own) << "slide " << number;
        EXPECT_GE(own, 0.5) << "slide " << number;
    }
}

}  // namespace
