#pragma once
// Shapes shared by the decorations' drawings.

#include <QColor>
#include <QPainter>
#include <QPolygonF>

namespace fg::tools::art {

// The bulb colours of the light strings, bright when lit.
QColor bulbColour(int index, bool lit);
// A bulb hanging from its socket at `at`, turned by `angle` degrees.
void bulb(QPainter& p, QPointF at, double angle, int index, bool lit, double size = 1.0);
// A star of `points` points between the two radii, turned by `turn` radians.
QPolygonF starShape(QPointF centre, double outer, double inner, int points, double turn);
// Green needles along a path, for the fir garland and wreath: the same
// strokes on every frame, as they come from a fixed seed.
void needles(QPainter& p, const QPolygonF& along, double spread, unsigned seed);
// A red bow of two loops and two tails.
void bow(QPainter& p, QPointF knot, double size);

}  // namespace fg::tools::art
