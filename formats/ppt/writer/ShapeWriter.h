#pragma once
// One shape of the model as a shape container: its type and flags, its
// properties (fill, line, picture), its place, its client data (outside
// object, automatic start, click action) and its text.

#include "formats/ppt/Record.h"
#include "formats/ppt/model/Shape.h"

#include <cstdint>

namespace fg::formats::ppt {

// The numbers a shape refers to, given out by the writer beforehand.
struct ShapeLinks {
    std::uint32_t pib = 0;           // picture id (1-based), 0: none
    std::uint32_t exObjId = 0;       // the clip or embedded object, 0: none
    std::uint32_t exHyperlinkId = 0; // the click action's hyperlink, 0: none
    std::uint32_t entranceSoundId = 0; // the number of the sound the entrance plays
};

// The model is checked first: text of at most 0xFFFF characters without
// paragraph breaks inside runs.
Record shapeRecord(const model::Shape& shape, std::uint32_t spid, const ShapeLinks& links);

// The shape's click action, with the clip's own play action for a clip
// without one.
std::optional<model::ClickAction> effectiveAction(const model::Shape& shape);

}  // namespace fg::formats::ppt
