#pragma once
// The seasonal wishes built once from the repository's wish book, with
// stand-in assets: each asset a few bytes that say which one it is, so that
// a test can tell where each went.

#include "formats/ppt/model/Presentation.h"
#include "tools/seasonal_wishes/Assets.h"
#include "tools/seasonal_wishes/WishBook.h"

#include <string>
#include <vector>

namespace fg::tools::seasonal_wishes {

namespace model = formats::ppt::model;

std::string wishBookPath();
const WishBook& repositoryBook();
// Photo i is {0x10 + i}, decoration d {0x40 + d}, the icon {0x60}, the song
// {0x70, 0x70}, the applause {0x71, 0x71}.
const Assets& standInAssets();
const model::Presentation& builtSeasonalWishes();

}  // namespace fg::tools::seasonal_wishes
