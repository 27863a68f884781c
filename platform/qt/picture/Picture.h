#pragma once
// The pictures that screens hold, drawn with Qt: icons, bitmap files and
// placeable metafiles, told apart by their first bytes, and the bare
// metafiles of embedded objects' cached pictures.

#include "formats/core/ByteReader.h"

#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QPainter;

namespace fg::platform::qt {

// The picture's size in pixels at 96 dots per inch: an icon's 32 x 32 image
// (its first image when it has none of that size), a bitmap's pixel size, a
// placeable metafile's bounding box over its units per inch. Nothing for
// bytes that are none of these or are malformed.
std::optional<QSize> pictureNaturalSize(formats::Bytes file);

// Draws the picture at its natural size from topLeft. A malformed picture
// draws nothing, or what its records drew before the fault.
void drawPicture(QPainter& painter, QPoint topLeft, formats::Bytes file);

// Plays a metafile without placeable header, its logical window mapped onto
// the target rectangle.
void drawMetafile(QPainter& painter, QRect target, formats::Bytes metafile);

// Every image of an icon file, for a window icon; an empty icon when the
// bytes are not a readable icon.
QIcon makeIcon(formats::Bytes icoFile);

}  // namespace fg::platform::qt
