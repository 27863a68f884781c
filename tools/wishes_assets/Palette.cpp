/*
 * Turns a picture's pixels into palette indices while growing a palette that lasts across calls.
 * Pictures indexed by one Palette therefore share indices, and a colour keeps the index it got
 * when first met.
 */
#include "tools/wishes_assets/Palette.h"

#include <stdexcept>

namespace fg::tools {

std::vector<std::uint8_t> Palette::indicesOf(const QImage& picture, std::size_t maxColours) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint8_t> indices;
    indices.reserve(static_cast<std::size_t>(argb.width()) * static_cast<std::size_t>(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) < 128) {
                indices.push_back(0);
                continue;
            }
            const std::uint32_t rgb = row[x] & 0xFFFFFFu;
            // The proposed index is the palette's current length and is kept only for a new
            // colour: the first opaque colour gets 1, the next 2. Entry 0 is not in index_, so an
            // opaque pixel of the see-through colour gets its own index.
            auto [at, added] = index_.try_emplace(rgb, static_cast<std::uint8_t>(colours_.size() % 256));
            if (added) {
                // maxColours counts entry 0 too, so with 16 the sixteenth distinct opaque colour
                // throws.
                if (colours_.size() == maxColours) throw std::runtime_error("picture has more colours than its palette holds");
                colours_.push_back(rgb);
            }
            indices.push_back(at->second);
        }
    }
    return indices;
}

}  // namespace fg::tools
