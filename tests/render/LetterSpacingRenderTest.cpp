// Letter spacing of the start screen's captions, measured in the rendered
// screen: on every line, each gap between two words (a run of spaces) is at
// least twice as wide, in blank pixel columns, as any gap between glyphs
// inside a word. Glyphs placed at rounded fractional positions, or bold
// glyphs narrower than their advances, break words apart ("щёлк ните") and
// make gaps inside words as wide as the spaces.

#include "tests/render/ScreenFixture.h"

#include "platform/qt/TextLayout.h"

#include "platform/qt/CaptionFont.h"

#include <algorithm>
#include <sstream>

using namespace fg::testing;
using fg::screens::ControlKind;

namespace {

using LetterSpacing = ScreenFixture;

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

TEST_F(LetterSpacing, SpacesBetweenWordsAreWiderThanEveryGapInsideAWord) {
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
        const QRgb ink = button ? fg::qt::systemQColor(fg::screens::COLOR_BTNTEXT).rgb()
                                : fg::qt::toQColor(record.foreColour).rgb();
        const QFont font = fg::qt::toQFont(record.font ? *record.font : window.record().font);
        const QStringList lines = fg::qt::wrapCaption(QString::fromStdU16String(record.caption), fg::qt::CaptionFont(font),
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

}  // namespace
