/*
 * Turns text pixel art into an image: each non-empty line is a row, and each character is a pixel
 * looked up in kLegend. Rows must be exactly `width` characters long and exactly `height` in
 * number. Error offsets point just past the offending line, or at the text's end when there are
 * too few rows.
 */
#include "tools/picture_gen/PixelArt.h"

#include <array>
#include <optional>
#include <string>

namespace fg::tools {
namespace {

struct Ink {
    char symbol;
    std::uint32_t pixel;
};

constexpr std::array<Ink, 15> kLegend = {{
    {'K', 0xFF000000}, {'W', 0xFFFFFFFF}, {'E', 0xFFECE9D8}, {'Y', 0xFFFFFF00}, {'R', 0xFFFF0000},
    {'G', 0xFF008000}, {'L', 0xFF00FF00}, {'B', 0xFF0000FF}, {'N', 0xFF000080}, {'T', 0xFF008080},
    {'M', 0xFFFF00FF}, {'S', 0xFFC0C0C0}, {'A', 0xFF808080}, {'C', 0xFF00FFFF}, {'.', 0x00000000},
}};

// Searches the fifteen entries in order; symbols match case-sensitively, and any other character
// gives nullopt.
std::optional<std::uint32_t> ink(char symbol) {
    for (const Ink& i : kLegend)
        if (i.symbol == symbol) return i.pixel;
    return std::nullopt;
}

}  // namespace

formats::Result<formats::Image> parsePixelArt(std::string_view text, int width, int height) {
    formats::Image image(width, height);
    int y = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Empty lines, including the one after a trailing newline, are skipped and do not count as
        // rows, so "AB\n\nCD" is two rows.
        if (line.empty()) continue;
        if (y >= height) return formats::Error{"more rows than " + std::to_string(height), start};
        if (line.size() != static_cast<std::size_t>(width))
            return formats::Error{"row " + std::to_string(y) + " is not " + std::to_string(width) + " wide", start};
        for (int x = 0; x < width; ++x) {
            auto pixel = ink(line[static_cast<std::size_t>(x)]);
            if (!pixel) return formats::Error{"unknown colour symbol in row " + std::to_string(y), start};
            image.at(x, y) = *pixel;
        }
        ++y;
    }
    if (y != height) return formats::Error{"fewer rows than " + std::to_string(height), text.size()};
    return image;
}

}  // namespace fg::tools
