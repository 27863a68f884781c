#pragma once
// Colours of screen descriptions: a plain colour 0x00BBGGRR, or a system
// colour 0x800000NN looked up in the current colour scheme each time it is
// drawn.

#include <cstdint>

namespace fg::screens {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Window-system colour indexes that the screens and the classic control look use.
enum SystemColour : std::uint8_t {
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_WINDOWTEXT = 8,
    COLOR_INACTIVEBORDER = 11,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
};

enum class ColourScheme {
    Classic,        // the default: system colours 6, 8 and 18 black, button face light grey
    LaterWindows,   // the default scheme of later Windows versions: window frame dark grey
};

class Colour {
public:
    static constexpr std::uint32_t kSystemFlag = 0x80000000u;

    constexpr Colour() = default;
    constexpr explicit Colour(std::uint32_t stored) : stored_(stored) {}
    static constexpr Colour system(std::uint8_t index) { return Colour(kSystemFlag | index); }
    static constexpr Colour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return Colour(static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
                      static_cast<std::uint32_t>(blue) << 16);
    }

    constexpr std::uint32_t stored() const { return stored_; }
    constexpr bool isSystem() const { return (stored_ & kSystemFlag) != 0; }
    constexpr std::uint8_t systemIndex() const { return static_cast<std::uint8_t>(stored_ & 0xFF); }

    // A plain colour as it is; a system colour as the scheme has it.
    Rgb resolve(ColourScheme scheme) const;

    friend bool operator==(const Colour&, const Colour&) = default;

private:
    std::uint32_t stored_ = 0;
};

// The system colour in a scheme; indexes the scheme does not define are black.
Rgb systemColour(ColourScheme scheme, std::uint8_t index);

}  // namespace fg::screens
