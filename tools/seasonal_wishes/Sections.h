#pragma once
// The sections of the seasonal wishes, each making its slides from the
// wish book: title, menu, introduction, the wish series, the photo show,
// the end slide and the sound-folder slide. The linked clips are collected
// as the slides ask for them; the embedded sounds stand at fixed places.

#include "formats/ppt/model/Presentation.h"
#include "tools/seasonal_wishes/WishBook.h"

#include <vector>

namespace fg::tools::seasonal_wishes {

namespace model = formats::ppt::model;

// Indices into `Presentation::sounds`.
inline constexpr std::size_t kSongSound = 0;
inline constexpr std::size_t kApplauseSound = 1;

using Clips = std::vector<model::LinkedClip>;

// Slide 1: the embedded one-slide object, drawn from its picture.
model::Slide titleSlide();
// Slide 2.
model::Slide menuSlide(const WishBook& book);
// What the embedded one-slide object shows: the menu's product-name strip,
// program-name button and wish line, with no action.
model::Slide objectSlide(const WishBook& book);
// Slide 3.
model::Slide introductionSlide(const WishBook& book);
// Slides 4 to 15.
std::vector<model::Slide> wishSlides(const WishBook& book, Clips& clips);
// Slides 16 to 28.
std::vector<model::Slide> photoSlides(const WishBook& book, Clips& clips);
// Slide 29.
model::Slide endSlide();
// Slide 30.
model::Slide soundFolderSlide(const WishBook& book);

}  // namespace fg::tools::seasonal_wishes
