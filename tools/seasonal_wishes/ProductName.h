#pragma once
// The product name as the yellow strips show it: "Quen" and "!" red, "the"
// green, "Brisk" blue, the rest in the run's own colour.

#include "formats/ppt/model/Text.h"

#include <array>
#include <string_view>
#include <vector>

namespace fg::tools::seasonal_wishes {

namespace model = formats::ppt::model;

struct ColouredWord {
    std::u16string_view word;
    model::Rgb colour;
};

inline constexpr std::array<ColouredWord, 4> kColouredWords{{
    {u"Quen", {255, 0, 0}},
    {u"the", {0, 128, 0}},
    {u"Brisk", {0, 0, 255}},
    {u"!", {255, 0, 0}},
}};

// Whether the name holds the coloured words in their order.
bool holdsColouredWords(std::u16string_view name);

// The name cut into runs: the text before each coloured word in `base`, the
// word in its colour, and the rest after the last; empty runs are left out.
// The words are looked for in order; a word not found ends the cutting.
std::vector<model::TextRun> productRuns(std::u16string_view name, const model::CharacterStyle& base);

}  // namespace fg::tools::seasonal_wishes
