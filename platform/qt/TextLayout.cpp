#include "platform/qt/TextLayout.h"

#include <map>
#include <tuple>

namespace fg::platform::qt {

int visibleWidth(const QString& line, const CaptionFont& font) {
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == u' ') --end;
    return font.advance(line.left(end));
}

QStringList wrapCaption(const QString& caption, const CaptionFont& font, int width) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = caption.size();
    while (start < length) {
        // Extend the line word by word while it fits.
        qsizetype fitEnd = -1;  // end of the last word that fits
        qsizetype scan = start;
        while (scan < length) {
            qsizetype wordEnd = scan;
            while (wordEnd < length && caption[wordEnd] == u' ') ++wordEnd;  // spaces before the word
            while (wordEnd < length && caption[wordEnd] != u' ') ++wordEnd;  // the word
            // Each candidate line is measured once: the measure shapes the whole line.
            const bool overflows = font.advance(caption.mid(start, wordEnd - start)) > width;
            if (overflows && fitEnd >= 0) break;
            fitEnd = wordEnd;
            scan = wordEnd;
            if (overflows) break;  // a lone long word
        }
        if (fitEnd >= length) {
            lines << caption.mid(start);
            break;
        }
        lines << caption.mid(start, fitEnd - start);
        start = fitEnd;
        while (start < length && caption[start] == u' ') ++start;  // spaces at the break are dropped
    }
    if (lines.isEmpty()) lines << QString();
    return lines;
}

const std::vector<CaptionLine>& layOutCaption(const QString& caption, const CaptionFont& font, int width) {
    // The font's key leaves its hinting out, which changes the advances.
    static std::map<std::tuple<QString, QString, int, int>, std::vector<CaptionLine>> laidOut;
    auto [found, added] = laidOut.try_emplace({caption, font.font().key(), font.font().hintingPreference(), width});
    if (added)
        for (const QString& line : wrapCaption(caption, font, width))
            found->second.push_back({line, visibleWidth(line, font)});
    return found->second;
}

}  // namespace fg::platform::qt
