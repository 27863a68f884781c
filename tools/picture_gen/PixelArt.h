#pragma once
// Pictures drawn pixel by pixel as text: one line a row, one character a
// pixel, each character a colour of the legend below ('.' transparent).

#include "formats/core/Result.h"
#include "formats/image/Image.h"

#include <string_view>

namespace fg::tools {

// Legend: K black, W white, E beige (236, 233, 216), Y yellow, R red,
// G dark green, L lime, B blue, N navy, T teal, M magenta, S silver,
// A grey, C cyan, '.' transparent.
formats::Result<formats::Image> parsePixelArt(std::string_view text, int width, int height);

}  // namespace fg::tools
