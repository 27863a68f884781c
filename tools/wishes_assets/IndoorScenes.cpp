// The two indoor pictures: a fireplace and a still life.

#include "tools/wishes_assets/PhotoScenes.h"
#include "tools/wishes_assets/Scenery.h"

#include <cmath>

namespace fg::tools {

using namespace scenery;

namespace {

// Used for angles given in radians, such as the bract directions; painter rotations convert to
// degrees.
constexpr double pi = 3.14159265358979323846;

void flame(QPainter& p, QPointF base, double width, double height, QColor outer, QColor inner) {
    QPainterPath shape;
    // The outline rises from the left of the base to the tip at base.y() - height and comes down
    // to the right of the base; the two curves lean differently, so the flame is not symmetric.
    shape.moveTo(base.x() - width / 2, base.y());
    shape.cubicTo(base.x() - width * 0.6, base.y() - height * 0.5, base.x() - width * 0.1, base.y() - height * 0.6,
                  base.x(), base.y() - height);
    shape.cubicTo(base.x() + width * 0.15, base.y() - height * 0.55, base.x() + width * 0.6, base.y() - height * 0.45,
                  base.x() + width / 2, base.y());
    shape.closeSubpath();
    // The gradient runs from the base (inner colour) to the tip (outer colour); the fireplace
    // gives outer colours alpha 0, so tips fade out.
    QLinearGradient fill(base, base - QPointF(0, height));
    fill.setColorAt(0, inner);
    fill.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(shape);
}

// A poinsettia: red bracts in two rings around a knot of yellow buds.
void poinsettia(QPainter& p, QPointF centre, double size, double turn, Random& random) {
    p.setPen(Qt::NoPen);
    // Ring 1 is turned by half a bract spacing (pi / 7) and its bracts are 65% as long, so they
    // sit between the outer ones.
    for (int ring = 0; ring < 2; ++ring) {
        const int bracts = 7;
        for (int i = 0; i < bracts; ++i) {
            const double a = turn + (i + ring * 0.5) * 2 * pi / bracts + random.range(-0.1, 0.1);
            const double length = size * (ring == 0 ? 1.0 : 0.65);
            QPainterPath bract;
            bract.moveTo(centre);
            const QPointF tip = centre + QPointF(std::cos(a) * length, std::sin(a) * length);
            // side is perpendicular to the bract, 28% of its length; the two quadratic curves bow
            // out to either side of the centre-tip line, giving a leaf shape.
            const QPointF side(-std::sin(a) * length * 0.28, std::cos(a) * length * 0.28);
            bract.quadTo(centre + (tip - centre) * 0.5 + side, tip);
            bract.quadTo(centre + (tip - centre) * 0.5 - side, centre);
            p.setBrush(ring == 0 ? QColor(190, 20, 30) : QColor(225, 40, 45));
            p.drawPath(bract);
            p.setPen(QPen(QColor(140, 10, 20), 1));
            p.drawLine(centre, tip);
            p.setPen(Qt::NoPen);
        }
    }
    for (int i = 0; i < 7; ++i) {
        p.setBrush(i % 2 ? QColor(230, 200, 40) : QColor(120, 150, 40));
        // Scaling by 0.08 shrinks the square of half-side size into one of half-side 0.08 * size,
        // keeping the buds close to the centre.
        const QPointF bud = somewhere(random, QRectF(-size, -size, 2 * size, 2 * size)) * 0.08;
        p.drawEllipse(centre + bud, size * 0.05, size * 0.05);
    }
}

}  // namespace

QImage paintFireplace(int width, int height) {
    return paintScene(width, height, 104, 5, [](QPainter& p, Random& random, double w, double h) {
        sky(p, QRectF(0, 0, w, h), {{0, QColor(70, 35, 30)}, {1, QColor(40, 20, 18)}});
        // The stone surround and the mantel.
        const QRectF surround(w * 0.12, h * 0.18, w * 0.76, h * 0.72);
        p.setPen(Qt::NoPen);
        for (int row = 0; row < 12; ++row) {
            for (int col = 0; col < 10; ++col) {
                const double bw = surround.width() / 10, bh = surround.height() / 12;
                // Odd rows shift half a stone right for a running bond; every stone is 3 pixels
                // smaller than its cell, leaving mortar gaps, and the row-wide shift of half a
                // stone puts the first stone of even rows partly outside the surround.
                const QRectF stone(surround.left() + col * bw + (row % 2) * bw / 2 - bw / 2, surround.top() + row * bh, bw - 3, bh - 3);
                const int shade = 120 + random.below(40);
                p.setBrush(QColor(shade, shade - 15, shade - 30));
                // Clipping to the surround trims the half-stones that stick out on either side.
                p.drawRoundedRect(stone.intersected(surround), 3, 3);
            }
        }
        // Drawn after the stones so the mantel shelf covers the top row.
        p.setBrush(QColor(90, 55, 30));
        p.drawRect(QRectF(w * 0.08, h * 0.14, w * 0.84, h * 0.06));
        // The firebox, the burning logs and the glow they cast.
        const QRectF firebox(w * 0.28, h * 0.42, w * 0.44, h * 0.48);
        QPainterPath arch;
        arch.moveTo(firebox.bottomLeft());
        arch.lineTo(firebox.left(), firebox.top() + firebox.height() * 0.25);
        // The sides rise to a quarter of the firebox height, and the top curve's control point
        // lies 20% of that height above the box, so the arch peaks 10% above it.
        arch.quadTo(firebox.center().x(), firebox.top() - firebox.height() * 0.2, firebox.right(), firebox.top() + firebox.height() * 0.25);
        arch.lineTo(firebox.bottomRight());
        arch.closeSubpath();
        p.setBrush(QColor(20, 12, 10));
        p.drawPath(arch);
        glow(p, QPointF(firebox.center().x(), firebox.bottom() - h * 0.1), firebox.width() * 0.6, QColor(255, 120, 30, 150));
        for (int i = 0; i < 9; ++i) {
            // Nine flames spaced evenly: i = 0 at 15% of the firebox width, i = 8 at 85%.
            const double x = firebox.left() + firebox.width() * (0.15 + 0.7 * i / 8.0);
            const double tall = firebox.height() * random.range(0.35, 0.7);
            flame(p, QPointF(x, firebox.bottom() - h * 0.07), firebox.width() * 0.14, tall, QColor(200, 40, 10, 0), QColor(255, 150, 30));
            // A narrower, paler core half as wide and 60% as tall over each flame, from the same
            // base point.
            flame(p, QPointF(x, firebox.bottom() - h * 0.07), firebox.width() * 0.07, tall * 0.6, QColor(255, 200, 60, 0), QColor(255, 240, 170));
        }
        p.setBrush(QColor(80, 45, 25));
        p.save();
        p.translate(firebox.center().x(), firebox.bottom() - h * 0.06);
        p.rotate(-8);
        p.drawRoundedRect(QRectF(-firebox.width() * 0.4, -h * 0.025, firebox.width() * 0.8, h * 0.05), 10, 10);
        // After rotating -8 degrees, +16 leaves the second log at +8 degrees, so the two logs
        // cross.
        p.rotate(16);
        p.setBrush(QColor(95, 55, 30));
        p.drawRoundedRect(QRectF(-firebox.width() * 0.38, -h * 0.02, firebox.width() * 0.76, h * 0.045), 10, 10);
        p.restore();
        // The wrought-iron screen before the fire: a frame, bars and scrolls.
        const QRectF screen(w * 0.24, h * 0.52, w * 0.52, h * 0.4);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(15, 15, 15), 6));
        p.drawRect(screen);
        p.setPen(QPen(QColor(20, 20, 20), 3));
        // Fifteen inner bars at sixteenths of the width; the frame drawn before provides the outer
        // edges.
        for (int i = 1; i < 16; ++i) {
            const double x = screen.left() + screen.width() * i / 16;
            p.drawLine(QPointF(x, screen.top()), QPointF(x, screen.bottom()));
        }
        p.setPen(QPen(QColor(25, 25, 25), 4));
        for (int i = 0; i < 4; ++i) {
            const QPointF at(screen.left() + screen.width() * (0.125 + i * 0.25), screen.top() + screen.height() * 0.22);
            // Qt arc angles are in sixteenths of a degree: the outer scroll sweeps 270 degrees
            // from 0 and the inner one 270 from 90, so their gaps face different ways.
            p.drawArc(QRectF(at.x() - 22, at.y() - 22, 44, 44), 0, 270 * 16);
            p.drawArc(QRectF(at.x() - 10, at.y() - 10, 20, 20), 90 * 16, 270 * 16);
        }
        p.drawLine(QPointF(screen.left(), screen.top() + screen.height() * 0.45), QPointF(screen.right(), screen.top() + screen.height() * 0.45));
        // A warm light over the hearth stones.
        p.setPen(Qt::NoPen);
        // The hearth strip covers the bottom 8% of the picture.
        p.setBrush(QColor(60, 40, 35));
        p.drawRect(QRectF(0, h * 0.92, w, h * 0.08));
        glow(p, QPointF(w * 0.5, h * 0.95), w * 0.4, QColor(255, 140, 50, 60));
    });
}

QImage paintPoinsettias(int width, int height) {
    return paintScene(width, height, 106, 7, [](QPainter& p, Random& random, double w, double h) {
        // The stops at 0.65 and 0.66 give an almost hard edge between the green wall and the red
        // table.
        sky(p, QRectF(0, 0, w, h), {{0, QColor(25, 45, 35)}, {0.65, QColor(45, 60, 45)}, {0.66, QColor(90, 40, 35)}, {1, QColor(60, 25, 25)}});
        // Brush strokes over the background, as in an oil painting.
        const auto& canvas = static_cast<const QImage&>(*p.device());
        // Each stroke takes the colour already painted under its start point, lightened by a
        // random factor, so strokes follow the background.
        for (int i = 0; i < 900; ++i) {
            const QPointF at = somewhere(random, QRectF(0, 0, w, h));
            const QColor base = canvas.pixelColor(static_cast<int>(at.x()), static_cast<int>(at.y()));
            // QColor::lighter takes a percentage: 100 leaves the colour as is, 129 makes it 29%
            // lighter.
            const int lighter = 100 + random.below(30);
            const double thickness = random.range(2, 5);
            p.setPen(QPen(base.lighter(lighter), thickness, Qt::SolidLine, Qt::RoundCap));
            // Each stroke runs from its start to an offset within 12 pixels sideways and 5 up or
            // down.
            p.drawLine(at, at + somewhere(random, QRectF(-12, -5, 24, 10)));
        }
        // The candle and its light.
        const QRectF candle(w * 0.7, h * 0.3, w * 0.06, h * 0.42);
        glow(p, QPointF(candle.center().x(), candle.top() - h * 0.06), h * 0.35, QColor(255, 210, 120, 90));
        p.setPen(Qt::NoPen);
        // Shading left to right, light to darker, makes the candle look round.
        QLinearGradient wax(candle.topLeft(), candle.topRight());
        wax.setColorAt(0, QColor(250, 240, 215));
        wax.setColorAt(1, QColor(200, 185, 160));
        p.setBrush(wax);
        p.drawRect(candle);
        p.drawEllipse(QRectF(candle.left(), candle.top() - 6, candle.width(), 12));
        p.setPen(QPen(QColor(40, 30, 20), 2));
        p.drawLine(QPointF(candle.center().x(), candle.top()), QPointF(candle.center().x(), candle.top() - 8));
        p.setPen(Qt::NoPen);
        glow(p, QPointF(candle.center().x(), candle.top() - h * 0.05), 22, QColor(255, 230, 150, 220));
        p.setBrush(QColor(255, 230, 140));
        // The flame is two ellipses, a warm outer and a near-white inner core, on top of the small
        // glow above.
        p.drawEllipse(QRectF(candle.center().x() - 6, candle.top() - h * 0.1, 12, h * 0.08));
        p.setBrush(QColor(255, 255, 230));
        p.drawEllipse(QRectF(candle.center().x() - 3, candle.top() - h * 0.07, 6, h * 0.045));
        // The open book on the table, its lines of print and curling pages.
        const QPointF spine(w * 0.42, h * 0.8);
        // The loop mirrors one page to each side of the spine, with side -1 for the left page and
        // 1 for the right.
        for (int side : {-1, 1}) {
            QPainterPath page;
            page.moveTo(spine);
            page.quadTo(spine + QPointF(side * w * 0.12, -h * 0.06), spine + QPointF(side * w * 0.25, -h * 0.02));
            page.lineTo(spine + QPointF(side * w * 0.27, h * 0.14));
            page.quadTo(spine + QPointF(side * w * 0.12, h * 0.1), spine + QPointF(0, h * 0.16));
            page.closeSubpath();
            p.setBrush(QColor(240, 230, 205));
            p.drawPath(page);
            p.setPen(QPen(QColor(120, 110, 95), 1.2));
            // Nine lines of print per page; each rises by 0.015 of the height from spine to outer
            // edge, following the page's curl.
            for (int line = 0; line < 9; ++line) {
                const double y = -h * 0.02 + line * h * 0.016;
                p.drawLine(spine + QPointF(side * w * 0.03, y + h * 0.02), spine + QPointF(side * w * 0.22, y + h * 0.005));
            }
            p.setPen(Qt::NoPen);
        }
        // Poinsettias with their leaves, left of the candle.
        for (int i = 0; i < 10; ++i) {
            const double a = random.range(0, 2 * pi);
            const QPointF at = somewhere(random, QRectF(w * 0.08, h * 0.25, w * 0.42, h * 0.35));
            p.save();
            p.translate(at);
            // rotate takes degrees, so the random angle in radians is converted.
            p.rotate(a * 180 / pi);
            p.setBrush(QColor(30, 90, 45));
            // The ellipse starts at the translated origin, so each leaf grows outward from its
            // point; leaves are drawn before the flowers so the flowers sit on top.
            p.drawEllipse(QRectF(0, -h * 0.03, w * 0.12, h * 0.06));
            p.restore();
        }
        poinsettia(p, QPointF(w * 0.18, h * 0.35), h * 0.2, 0.2, random);
        poinsettia(p, QPointF(w * 0.4, h * 0.3), h * 0.17, 0.6, random);
        poinsettia(p, QPointF(w * 0.28, h * 0.52), h * 0.18, 1.1, random);
        poinsettia(p, QPointF(w * 0.55, h * 0.45), h * 0.13, 0.9, random);
    });
}

}  // namespace fg::tools
