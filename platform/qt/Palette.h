#pragma once
// Colours and fonts of the screen model as Qt has them. System colours are
// looked up in the current colour scheme at every paint.

#include "screens/common/Colour.h"
#include "screens/common/Font.h"

#include <QColor>
#include <QFont>

namespace fg::platform::qt {

screens::ColourScheme colourScheme();
void setColourScheme(screens::ColourScheme scheme);

QColor toQColor(screens::Colour colour);
QColor systemQColor(std::uint8_t index);

// The font at its character height in pixels at 96 dots per inch, hinted
// onto whole pixels and drawn without anti-aliasing.
QFont toQFont(const screens::Font& font);

}  // namespace fg::platform::qt
