#pragma once
// A slide drawn as a placeable metafile: the picture that an embedded
// one-slide document caches, and a presentation's thumbnail.
//
// The logical window is the slide in master units (5,760 x 4,320); the
// placeable header gives the size, `scale` times the slide's 10 x 7.5 in
// (0.5: 5 x 3.75 in, 1,152 units to the inch). What is drawn, back to front:
// the white background, then every shape in its slide order --
//   rectangles and click areas: their solid or gradient fill and their line;
//   action buttons: a bevelled face in shades of the fill, the button's sign
//     (house, arrow, "i" ...) darker, centred, 3/4 of the shorter side;
//   linked sound clips: a loudspeaker with two red notes (the icon picture
//     itself, a PNG, is not decoded);
//   pictures and embedded objects: a grey framed placeholder;
//   texts: see TextLayout.h (estimated word wrap); text boxes anchored at
//     the top, other shapes' texts centred vertically; runs in their font,
//     size, style and colour, the default colour black; Windows-1251 with the
//     Cyrillic character set. A line of one run is placed by the reader's own
//     font metrics (left, centred or right at the box's margin); a line of
//     several runs starts where the estimate puts it and each run follows the
//     previous one (TA_UPDATECP). A shadow is drawn on a line only when all
//     its runs have one.
// The same slide gives the same bytes.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "formats/ppt/model/Presentation.h"

namespace fg::formats::ppt::render {

// Fails on a run whose font index is not in `presentation.fonts`, a
// character outside Windows-1251, or a scale that gives no whole number of
// units per inch between 1 and 32,767.
Result<ByteVector> renderSlideMetafile(const model::Presentation& presentation, const model::Slide& slide,
                                       double scale = 0.5);

}  // namespace fg::formats::ppt::render
