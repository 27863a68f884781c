// The start screen's captions as rendered. Letter spacing: on every line,
// each gap between two words (a run of spaces) is at least twice as wide,
// in blank pixel columns, as any gap between glyphs inside a word. Glyphs
// placed at rounded fractional positions, or bold glyphs narrower than
// their advances, break words apart ("щёлк ните") and make gaps inside
// words as wide as the spaces. Weight: bold stems are wider than regular.

#include "tests/render/ScreenFixture.h"

#include "platform/qt/CaptionFont.h"
#include "platform/qt/TextLayout.h"

#include <algorithm>
#include <sstream>
#include <utility>

using namespace fg::testing;
using fg::screens::ControlKind;

namespace {

using Captions = ScreenFixture;

// Room kept clear of a button's frame lines, and the margin a button keeps
// around its caption, on each side.
constexpr int kButtonFrame = 3;
constexpr int kButtonMargin = 4;

// Runs of rows with ink, as [first, last] pairs, merged (closest first)
// until there are as many as the caption has lines: the dots of "ё" stand
// a row or two above their letter, further apart than lines from each other.
std::vector<std::pair<int, int>> inkLines(const QImage& image, const QRect& box, QRgb ink, qsizetype count) {
    std::vector<std::pair<int, int>> runs;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        if (!contains(image, QRect(box.left(), y, box.width(), 1), ink)) continue;
        if (!runs.empty() && runs.back().second == y - 1) runs.back().second = y;
        else runs.push_back({y, y});
    }
    while (static_cast<qsizetype>(runs.size()) > count) {
        std::size_t closest = 0;
        for (std::size_t i = 1; i + 1 < runs.size(); ++i)
            if (runs[i + 1].first - runs[i].second < runs[closest + 1].first - runs[closest].second) closest = i;
        runs[closest].second = runs[closest + 1].second;
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(closest) + 1);
    }
    return runs;
}

// Widths of the runs of blank columns between the first and the last column with ink.
std::vector<int> blankGaps(const QImage& image, const QRect& band, QRgb ink) {
    std::vector<int> gaps;
    int blank = -1;  // no ink seen yet
    for (int x = band.left(); x <= band.right(); ++x) {
        if (contains(image, QRect(x, band.top(), 1, band.height()), ink)) {
            if (blank > 0) gaps.push_back(blank);
            blank = 0;
        } else if (blank >= 0) {
            ++blank;
        }
    }
    return gaps;
}

// Gaps between words on a line: runs of spaces with a word on either side.
int wordGaps(const QString& line) {
    const QString words = line.trimmed();
    int gaps = 0;
    for (qsizetype i = 1; i < words.size(); ++i)
        if (words[i] == u' ' && words[i - 1] != u' ') ++gaps;
    return gaps;
}

TEST_F(Captions, SpacesBetweenWordsAreAtLeastTwiceAsWideAsEveryGapInsideAWord) {
    auto& window = show("Form1");
    const QImage image = grab(window);
    int lineCount = 0;
    for (const auto& item : window.controls()) {
        const auto& record = item->record();
        if (record.kind != ControlKind::Label && record.kind != ControlKind::CommandButton) continue;
        SCOPED_TRACE(record.displayName());
        const bool button = record.kind == ControlKind::CommandButton;
        const QRect box = button ? item->pixelBounds().adjusted(kButtonFrame, kButtonFrame, -kButtonFrame, -kButtonFrame)
                                 : item->pixelBounds();
        const QRgb ink = button ? fg::platform::qt::systemQColor(fg::screens::COLOR_BTNTEXT).rgb()
                                : fg::platform::qt::toQColor(record.foreColour).rgb();
        const QFont font = fg::platform::qt::toQFont(record.font ? *record.font : window.record().font);
        const QStringList lines = fg::platform::qt::wrapCaption(QString::fromStdU16String(record.caption), fg::platform::qt::CaptionFont(font),
                                                      item->pixelBounds().width() - (button ? 2 * kButtonMargin : 0));
        const auto rows = inkLines(image, box, ink, lines.size());
        ASSERT_EQ(static_cast<qsizetype>(rows.size()), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int words = wordGaps(lines[i]);
            if (words == 0) continue;
            ++lineCount;
            std::vector<int> gaps = blankGaps(image, QRect(box.left(), rows[i].first, box.width(), rows[i].second - rows[i].first + 1), ink);
            std::sort(gaps.rbegin(), gaps.rend());
            std::ostringstream widths;
            for (int gap : gaps) widths << gap << ' ';
            ASSERT_GE(static_cast<int>(gaps.size()), words) << lines[i].toStdString();
            // The narrowest of the word gaps against the widest gap inside a word.
            if (static_cast<int>(gaps.size()) > words) {
                EXPECT_GE(gaps[words - 1], 2 * gaps[words])
                    << "line \"" << lines[i].toStdString() << "\": " << words << " word gaps; blank runs " << widths.str();
            }
        }
    }
    EXPECT_GE(lineCount, 6);  // every caption of the screen was measured
}

// Widths of the horizontal runs of ink in the area, sorted.
std::vector<int> inkRuns(const QImage& image, const QRect& area, QRgb ink) {
    std::vector<int> runs;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right() + 1; ++x) {
            if (x <= area.right() && image.pixel(x, y) == ink) ++run;
            else if (run > 0) runs.push_back(std::exchange(run, 0));
        }
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

// A bold caption has stems wider than a regular one of the same size: the
// go button (16 pixels, bold) against the course line (16 pixels, regular).
TEST_F(Captions, BoldStemsAreWiderThanRegularOnes) {
    auto& window = show("Form1");
    const QImage image = grab(window);
    const QRgb black = rgb(0, 0, 0);
    const auto bold = inkRuns(image, window.control("Command1", std::nullopt)->pixelBounds().adjusted(4, 4, -4, -4), black);
    const auto regular = inkRuns(image, window.control("Label1", 0)->pixelBounds(), black);
    ASSERT_FALSE(bold.empty());
    ASSERT_FALSE(regular.empty());
    EXPECT_EQ(regular[regular.size() / 2], 1);
    EXPECT_GE(bold[bold.size() / 2], 2);
}

}  // namespace
