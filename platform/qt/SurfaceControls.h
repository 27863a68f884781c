#pragma once
// The controls drawn on the screen surface itself: labels, images, shapes.
// They have no window and never take the focus.

#include "platform/qt/ControlItem.h"
#include "screens/common/Font.h"

#include <QPainter>

namespace fg::platform::qt {

// An opaque box with the caption broken into lines at word boundaries, each
// line aligned, lines below the box cut off.
void paintLabel(QPainter& painter, const ControlItem& label, const screens::Font& font);
// A one-pixel rectangle outline with a transparent inside.
void paintShape(QPainter& painter, const ControlItem& shape);
// The picture at its natural size from the top-left corner, clipped.
void paintImage(QPainter& painter, const ControlItem& image);

}  // namespace fg::platform::qt
