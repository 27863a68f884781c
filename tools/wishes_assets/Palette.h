#pragma once
// Turns drawn pictures into palette indices: index 0 is see-through, every
// other colour gets the next index in the order it is first met, so the
// same drawings always give the same palette.

#include <QImage>

#include <cstdint>
#include <map>
#include <vector>

namespace fg::tools {

class Palette {
public:
    // The colour that stands in the see-through entry 0.
    explicit Palette(std::uint32_t transparentColour) : colours_{transparentColour} {}
    // Indices of the picture's pixels; pixels under half opacity are 0.
    // Throws std::runtime_error past maxColours entries.
    std::vector<std::uint8_t> indicesOf(const QImage& picture, std::size_t maxColours);
    const std::vector<std::uint32_t>& colours() const { return colours_; }

private:
    std::vector<std::uint32_t> colours_;
    std::map<std::uint32_t, std::uint8_t> index_;
};

}  // namespace fg::tools
