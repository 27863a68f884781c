#pragma once
// The painted winter scenes behind the photo slides, one function a scene;
// each paints a whole picture of the given size.

#include <QImage>

namespace fg::tools {

// Daylight
QImage paintStream(int width, int height);
QImage paintWagonAndCabin(int width, int height);
QImage paintSlopeWithShadows(int width, int height);
QImage paintFirsUnderDeepBlue(int width, int height);
QImage paintFoggyValley(int width, int height);
// Dusk and night
QImage paintChapelAtDusk(int width, int height);
QImage paintCrescentMoonTrees(int width, int height);
QImage paintPinkSkyFullMoon(int width, int height);
QImage paintLitFirAtDusk(int width, int height);
QImage paintCottageAtNight(int width, int height);
// Indoors
QImage paintFireplace(int width, int height);
QImage paintPoinsettias(int width, int height);

}  // namespace fg::tools
