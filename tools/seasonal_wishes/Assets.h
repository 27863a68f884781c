#pragma once
// The pictures and sounds the seasonal wishes carry, as files made apart
// from the document's structure: the photos, the animated decorations (each
// a PNG of its first frame that carries the whole GIF), the sound icon, the
// song and the applause.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"

#include <array>
#include <cstddef>
#include <string>

namespace fg::tools::seasonal_wishes {

enum class Decoration : std::size_t {
    LightsString,
    VerticalLightsString,
    Bauble,
    Sparkle,
    Deer,
    Fairy,
    FirTree,
    LongLightsString,
    Star,
    Unicorn,
    Bird,
    Angel,
    Garland,
    Wreath,
};
inline constexpr std::size_t kDecorationCount = 14;

struct Assets {
    // JPEG, the backgrounds of the photo slides in slide order; the last
    // photo slide shows the one before it again.
    std::array<formats::ByteVector, 12> photos;
    // PNG, by `Decoration`.
    std::array<formats::ByteVector, kDecorationCount> decorations;
    formats::ByteVector soundIcon;  // PNG, 32 x 32, 16 colours
    formats::ByteVector song;       // WAVE
    formats::ByteVector applause;   // WAVE
};

// Reads the files the asset generator writes into `folder`.
formats::Result<Assets> loadAssets(const std::string& folder);

}  // namespace fg::tools::seasonal_wishes
