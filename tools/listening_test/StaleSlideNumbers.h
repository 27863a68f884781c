#pragma once
// The slide numbers that the test's links state beside their targets.
//
// A link names its target by identifier; the number and title beside it
// are those the target had when the link was made, and nothing updates
// them later. The test's pages and their links were made first, the eight
// previews inserted after, each pushing the slides behind it one place
// down; the main series' pages and the second menu were remade once the
// previews stood, so their links hold the numbers of today. Every other
// link to a slide behind a preview states its older, lower number.

#include "formats/ppt/model/Slide.h"

#include <vector>

namespace fg::tools::listening_test {

void markStaleSlideNumbers(std::vector<formats::ppt::model::Slide>& slides);

}  // namespace fg::tools::listening_test
