#pragma once
// A font of a screen description: face, size in points with four decimals,
// weight, style flags and character set.

#include <cstdint>
#include <string>

namespace fg::screens {

struct Font {
    std::u16string face;
    std::uint32_t sizeTenThousandths = 0;  // points x 10,000: 8.25 pt is 82,500
    std::uint16_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charset = 0;

    double points() const { return sizeTenThousandths / 10000.0; }
    // The character (em) height in pixels: a point is 1/72 inch.
    int pixelHeight(int dpi = 96) const {
        return static_cast<int>((static_cast<long long>(sizeTenThousandths) * dpi + 360000) / 720000);
    }

    friend bool operator==(const Font&, const Font&) = default;
};

constexpr std::uint8_t kRussianCharset = 204;

// The font of a screen that stores none: the platform's default.
inline Font defaultScreenFont() { return Font{u"MS Sans Serif", 82500, 400, false, false, false, 0}; }

}  // namespace fg::screens
