/*
 * Cuts a product name into styled runs by finding the words of kColouredWords in order. Each
 * search starts where the previous match ended. holdsColouredWords and productRuns share that
 * search.
 */
#include "tools/seasonal_wishes/ProductName.h"

namespace fg::tools::seasonal_wishes {

namespace {

// Where each coloured word starts, as far as they are found in order.
std::vector<std::size_t> colouredWordPlaces(std::u16string_view name) {
    std::vector<std::size_t> places;
    std::size_t from = 0;
    for (const ColouredWord& coloured : kColouredWords) {
        const std::size_t at = name.find(coloured.word, from);
        if (at == std::u16string_view::npos) break;
        places.push_back(at);
        // For example, u"Quen the Brisk!" gives places 0, 5, 9, 14, and the cut is "Quen" red, "
        // ", "the" green, " ", "Brisk" blue, "!" red.
        from = at + coloured.word.size();
    }
    return places;
}

void addRun(std::vector<model::TextRun>& runs, std::u16string_view text, const model::CharacterStyle& style) {
    // Skips empty pieces, such as the text before a word at position 0 or after a trailing "!".
    if (!text.empty()) runs.push_back({std::u16string(text), style});
}

}  // namespace

bool holdsColouredWords(std::u16string_view name) { return colouredWordPlaces(name).size() == kColouredWords.size(); }

std::vector<model::TextRun> productRuns(std::u16string_view name, const model::CharacterStyle& base) {
    std::vector<model::TextRun> runs;
    const std::vector<std::size_t> places = colouredWordPlaces(name);
    std::size_t from = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        model::CharacterStyle style = base;
        style.color = kColouredWords[i].colour;
        // The text between the previous match's end and this word keeps the base style.
        addRun(runs, name.substr(from, places[i] - from), base);
        addRun(runs, kColouredWords[i].word, style);
        from = places[i] + kColouredWords[i].word.size();
    }
    addRun(runs, name.substr(from), base);
    return runs;
}

}  // namespace fg::tools::seasonal_wishes
