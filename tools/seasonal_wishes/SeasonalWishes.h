#pragma once
// The seasonal wishes: the presentation behind the greeting screen's upper
// box, built from its wish book and its pictures and sounds.
//
// Thirty slides: the title slide (a one-slide copy of the menu, embedded
// whole and drawn from its metafile), the menu, the introduction, the wish
// series (twelve wishes in English and Russian with their narrations), the
// photo show (the wishes in English over winter photos, with the song and
// the course advert), the end slide and the sound-folder advert. Only the
// title, the menu and the end slide are shown in sequence; links lead to
// the rest, and the show runs on from a hidden slide to the next.

#include "formats/core/Result.h"
#include "formats/ppt/model/Presentation.h"
#include "tools/seasonal_wishes/Assets.h"
#include "tools/seasonal_wishes/WishBook.h"

namespace fg::tools::seasonal_wishes {

namespace model = formats::ppt::model;

// Fails where the writer or the metafile renderer refuses the embedded
// one-slide copy.
formats::Result<model::Presentation> buildSeasonalWishes(const WishBook& book, const Assets& assets);

}  // namespace fg::tools::seasonal_wishes
