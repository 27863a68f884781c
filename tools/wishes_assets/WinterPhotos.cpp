/*
 * Lists the twelve winter photos in slide order, each with its file name, pixel size and painting
 * function. The list is a function-local static, built once on the first call, and every call
 * returns that same vector.
 */
#include "tools/wishes_assets/WinterPhotos.h"

#include "tools/wishes_assets/PhotoScenes.h"

namespace fg::tools {

const std::vector<WinterPhoto>& winterPhotos() {
    static const std::vector<WinterPhoto> photos = {
        {"stream.jpg", 640, 480, paintStream},
        {"wagon-and-cabin.jpg", 640, 480, paintWagonAndCabin},
        {"chapel-at-dusk.jpg", 800, 600, paintChapelAtDusk},
        {"fireplace.jpg", 800, 600, paintFireplace},
        {"crescent-moon.jpg", 800, 600, paintCrescentMoonTrees},
        {"poinsettias.jpg", 800, 471, paintPoinsettias},
        {"cottage-at-night.jpg", 800, 600, paintCottageAtNight},
        {"slope-with-shadows.jpg", 800, 600, paintSlopeWithShadows},
        {"pink-sky.jpg", 800, 600, paintPinkSkyFullMoon},
        {"firs-under-deep-blue.jpg", 800, 600, paintFirsUnderDeepBlue},
        {"lit-fir-at-dusk.jpg", 800, 600, paintLitFirAtDusk},
        {"foggy-valley.jpg", 640, 480, paintFoggyValley},
    };
    return photos;
}

}  // namespace fg::tools
