#pragma once
// Places on the slides are measured in inches from the slide's top-left
// corner, left and top first, then width and height, each given to the
// hundredth; the document stores master units, 576 to the inch. Every
// place goes through here.
//
// Most places stand on a grid of 1/48 in (12 units) that hundredths cannot
// spell (1.42 for 1 5/12, 8.58 for 8 7/12): a value within the rounding of a
// grid line is taken back to it, so that boxes that meet in the layout meet
// in the document, and the boxes centred on the slide stay centred.

#include "formats/ppt/model/Geometry.h"

#include <cmath>
#include <cstdint>

namespace fg::tools::seasonal_wishes {

namespace model = formats::ppt::model;

inline std::int16_t inches(double value) {
    constexpr double kGrid = 48.0;
    constexpr double kRounding = 0.005;
    const double onGrid = std::round(value * kGrid) / kGrid;
    if (std::abs(onGrid - value) <= kRounding) value = onGrid;
    return static_cast<std::int16_t>(std::lround(value * model::kMasterUnitsPerInch));
}

inline model::Rect place(double left, double top, double width, double height) {
    const std::int16_t x = inches(left), y = inches(top);
    return {x, y, static_cast<std::int16_t>(x + inches(width)), static_cast<std::int16_t>(y + inches(height))};
}

}  // namespace fg::tools::seasonal_wishes
