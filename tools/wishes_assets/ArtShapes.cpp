/*
 * Drawing helpers for the decorations: coloured light bulbs, star polygons, seeded fir needles and
 * a red bow, all painted through a caller's QPainter. bulb saves and restores the painter's state.
 * needles and bow leave their pen or brush set on the painter.
 */
#include "tools/wishes_assets/ArtShapes.h"

#include "tools/wishes_assets/Random.h"

#include <cmath>

namespace fg::tools::art {

namespace {

constexpr double pi = 3.14159265358979323846;

}  // namespace

QColor bulbColour(int index, bool lit) {
    static const QColor bright[] = {QColor(255, 40, 40), QColor(255, 230, 40), QColor(40, 220, 60),
                                    QColor(60, 120, 255), QColor(255, 80, 230)};
    static const QColor dim[] = {QColor(120, 20, 20), QColor(130, 110, 20), QColor(20, 90, 30),
                                 QColor(30, 50, 120), QColor(110, 30, 100)};
    // The five colours repeat by index, so bulb 7 takes the second colour (yellow, or dim yellow
    // when unlit).
    return lit ? bright[index % 5] : dim[index % 5];
}

void bulb(QPainter& p, QPointF at, double angle, int index, bool lit, double size) {
    // Draws in a local frame with the socket at the origin and the bulb below it along +y.
    // restore() undoes the translation, the rotation, the pen and the brush.
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 70, 20));
    p.drawRect(QRectF(-2 * size, 0, 4 * size, 4 * size));
    p.setBrush(bulbColour(index, lit));
    p.drawEllipse(QRectF(-3.5 * size, 3 * size, 7 * size, 11 * size));
    if (lit) {
        p.setBrush(QColor(255, 255, 255));
        // The white highlight appears only on lit bulbs.
        p.drawRect(QRectF(-1.5 * size, 5 * size, 1.5 * size, 3 * size));
    }
    p.restore();
}

QPolygonF starShape(QPointF centre, double outer, double inner, int points, double turn) {
    QPolygonF shape;
    // There are 2 × points vertices alternating between outer and inner radius, pi/points apart.
    // Subtracting pi/2 puts the first tip straight up, since y grows downward: 5 points give 10
    // vertices 36° apart.
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = turn + i * pi / points - pi / 2;
        shape << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    return shape;
}

void needles(QPainter& p, const QPolygonF& along, double spread, unsigned seed) {
    Random random(seed);
    const QColor greens[] = {QColor(20, 80, 30), QColor(40, 120, 40), QColor(70, 150, 60)};
    // Three passes from dark to light green, so the lighter strokes lie over the darker ones. Each
    // point except the last gets four strokes per pass.
    for (int pass = 0; pass < 3; ++pass) {
        p.setPen(QPen(greens[pass], 2));
        for (int i = 0; i + 1 < along.size(); ++i) {
            const QPointF from = along[i];
            for (int k = 0; k < 4; ++k) {
                const double dx = random.range(-spread, spread);
                const double dy = random.range(-spread, spread);
                const QPointF base = from + QPointF(dx, dy) * 0.6;
                const double a = random.range(0, 2 * pi);
                const double length = random.range(spread * 0.4, spread);
                p.drawLine(base, base + QPointF(std::cos(a) * length, std::sin(a) * length));
            }
        }
    }
}

void bow(QPainter& p, QPointF knot, double size) {
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(QColor(220, 20, 30));
    QPolygonF left, right, tailLeft, tailRight;
    left << knot << knot + QPointF(-size, -size * 0.6) << knot + QPointF(-size, size * 0.5);
    right << knot << knot + QPointF(size, -size * 0.6) << knot + QPointF(size, size * 0.5);
    tailLeft << knot << knot + QPointF(-size * 0.6, size * 1.6) << knot + QPointF(-size * 0.2, size * 1.5);
    tailRight << knot << knot + QPointF(size * 0.6, size * 1.7) << knot + QPointF(size * 0.25, size * 1.55);
    // The tails are drawn before the loops so the loops cover their ends, and the knot is drawn
    // last, on top.
    for (const QPolygonF* part : {&tailLeft, &tailRight, &left, &right}) p.drawPolygon(*part);
    p.drawEllipse(knot, size * 0.25, size * 0.25);
}

}  // namespace fg::tools::art
