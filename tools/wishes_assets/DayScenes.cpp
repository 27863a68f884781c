// Winter scenes by daylight.

#include "tools/wishes_assets/PhotoScenes.h"
#include "tools/wishes_assets/Scenery.h"

#include <cmath>

namespace fg::tools {

using namespace scenery;

// Paints the scene back to front, so each step covers what came before and the order of the steps
// decides what hides what. The lambda draws in a w-by-h space and takes all its randomness from
// the Random that paintScene hands it, along with the numbers 101 and 6.
QImage paintStream(int width, int height) {
    return paintScene(width, height, 101, 6, [](QPainter& p, Random& random, double w, double h) {
        sky(p, QRectF(0, 0, w, h), {{0, QColor(150, 175, 205)}, {0.45, QColor(215, 225, 235)}, {1, QColor(230, 235, 240)}});
        // Far bank of frosted woods.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 180, 195));
        p.drawPath(hills(w, h * 0.42, h * 0.02, w * 0.6, 1.0, h));
        for (int i = 0; i < 40; ++i) {
            // The far trees are rooted in a band from 0.44h to 0.47h, just above the snow
            // rectangle that starts at 0.47h, so they line the far bank's edge.
            const QPointF at = somewhere(random, QRectF(0, h * 0.44, w, h * 0.03));
            const double tall = h * random.range(0.12, 0.2);
            frostedTree(p, at, tall, QColor(120, 125, 140), QColor(235, 240, 250), random);
        }
        // Snowy banks with the stream winding down between them.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(238, 242, 248));
        // This rectangle covers everything from 0.47h down, including the lower part of the hills
        // path, before the stream is cut into it.
        p.drawRect(QRectF(0, h * 0.47, w, h * 0.53));
        QPainterPath stream;
        // The outline runs down the left bank from (0.47w, 0.47h) to (0.38w, h), along the bottom
        // edge to 0.78w, and back up the right bank to (0.51w, 0.47h). That makes it 0.04w wide at
        // its head and 0.4w wide at the bottom, which gives the perspective.
        stream.moveTo(w * 0.47, h * 0.47);
        stream.cubicTo(w * 0.56, h * 0.58, w * 0.30, h * 0.70, w * 0.38, h * 1.0);
        stream.lineTo(w * 0.78, h * 1.0);
        stream.cubicTo(w * 0.62, h * 0.72, w * 0.66, h * 0.57, w * 0.51, h * 0.47);
        stream.closeSubpath();
        // The gradient runs vertically from the stream's head to the bottom edge, so the far water
        // is pale like the sky and the near water is dark.
        QLinearGradient water(0, h * 0.47, 0, h);
        water.setColorAt(0, QColor(120, 140, 160));
        water.setColorAt(0.5, QColor(55, 70, 85));
        water.setColorAt(1, QColor(35, 45, 55));
        p.setBrush(water);
        p.drawPath(stream);
        // Ripples catching the pale sky.
        p.setPen(QPen(QColor(190, 205, 220, 150), 1.2));
        for (int i = 0; i < 60; ++i) {
            // Each ripple's y lies in the lower half of the picture, and t maps it to 0 at the
            // stream's head and to 1 at the bottom. The centre follows the stream's bend, and the
            // span widens with t. At t = 1, sin(5.5) ≈ −0.71 gives a centre near 0.498w and a span
            // of 0.12w, so ripples fall between about 0.38w and 0.62w, and each is at most 14 ×
            // 1.5 = 21 px long.
            const double y = h * 0.5 + random.unit() * h * 0.5;
            const double t = (y - h * 0.47) / (h * 0.53);
            const double centre = w * (0.49 + 0.06 * std::sin(t * 5.5)) + w * 0.05 * t;
            const double span = w * (0.02 + 0.1 * t);
            const double x = centre + random.range(-span, span);
            p.drawLine(QPointF(x, y), QPointF(x + random.range(4, 14) * (0.5 + t), y));
        }
        // Snow overhanging the banks, and shadows along them.
        p.setPen(QPen(QColor(170, 185, 205), 3));
        // With no brush, the stream path is only stroked: a 3 px line along both bank edges, drawn
        // over the water and the ripples.
        p.setBrush(Qt::NoBrush);
        p.drawPath(stream);
        // Ice-covered trees leaning over the near banks.
        for (int i = 0; i < 9; ++i) {
            // Even i goes left and odd i goes right, giving five trees in the left 30% of the
            // width and four in the right 30%, which keeps the middle of the stream clear. Their
            // bases at 0.75h to h put them in front of everything painted earlier.
            const bool left = i % 2 == 0;
            const double x = left ? random.range(0.0, w * 0.3) : random.range(w * 0.7, w);
            const double y = h * random.range(0.75, 1.0);
            const double tall = h * random.range(0.55, 0.85);
            frostedTree(p, QPointF(x, y), tall, QColor(80, 80, 90), QColor(245, 248, 255), random);
        }
        // The snowfall comes last, over the whole picture.
        snowfall(p, random, QRectF(0, 0, w, h), 150, 1.6, QColor(255, 255, 255));
    });
}

QImage paintWagonAndCabin(int width, int height) {
    return paintScene(width, height, 102, 5, [](QPainter& p, Random& random, double w, double h) {
        sky(p, QRectF(0, 0, w, h), {{0, QColor(95, 140, 200)}, {0.6, QColor(190, 210, 230)}});
        // These twelve firs are rooted at 0.5h and painted before the snow hills, so the snow laid
        // next covers whatever of them lies below its outline.
        for (int i = 0; i < 12; ++i) {
            const double x = random.unit() * w;
            const double tall = h * random.range(0.3, 0.45);
            fir(p, QPointF(x, h * 0.5), tall, QColor(30, 60, 40), QColor(235, 240, 245), 0.6, random);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 243, 248));
        p.drawPath(hills(w, h * 0.6, h * 0.01, w, 0.3, h));
        // The log cabin: stacked logs, a window with lamplight, a door and a
        // roof under deep snow, and a chimney.
        const QRectF cabin(w * 0.38, h * 0.36, w * 0.5, h * 0.26);
        // The walls are 11 logs, each one eleventh of the cabin's height, in two alternating
        // browns and reaching 0.01w past each side. The lighter circles 3 px in from each end are
        // the cut ends of the logs.
        for (int i = 0; i < 11; ++i) {
            const double y = cabin.top() + cabin.height() * i / 11;
            const QRectF log(cabin.left() - w * 0.01, y, cabin.width() + w * 0.02, cabin.height() / 11);
            p.setBrush(i % 2 ? QColor(110, 70, 40) : QColor(125, 82, 48));
            p.drawRoundedRect(log, log.height() / 2, log.height() / 2);
            p.setBrush(QColor(170, 125, 80));
            p.drawEllipse(QPointF(log.left() + 3, log.center().y()), log.height() / 2, log.height() / 2);
            p.drawEllipse(QPointF(log.right() - 3, log.center().y()), log.height() / 2, log.height() / 2);
        }
        p.setBrush(QColor(70, 45, 30));
        // The door stands at 12% of the cabin's width and runs from 35% of its height down to the
        // cabin's foot.
        p.drawRect(QRectF(cabin.left() + cabin.width() * 0.12, cabin.top() + cabin.height() * 0.35, cabin.width() * 0.14,
                          cabin.height() * 0.65));
        const QRectF window(cabin.left() + cabin.width() * 0.55, cabin.top() + cabin.height() * 0.3,
                            cabin.width() * 0.2, cabin.height() * 0.35);
        // The halo is painted before the pane so the lit glass sits on top of it. The two lines
        // drawn with the 3 px pen are the crossed bars of the window frame.
        glow(p, window.center(), window.width() * 1.2, QColor(255, 200, 100, 120));
        p.setBrush(QColor(255, 210, 120));
        p.drawRect(window);
        p.setPen(QPen(QColor(60, 40, 25), 3));
        p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
        p.drawLine(QPointF(window.left(), window.center().y()), QPointF(window.right(), window.center().y()));
        // The pen is cleared so the chimney, the roof and the snow cap are filled without
        // outlines.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 60, 50));
        // The chimney spans from 0.16h to 0.04h above the cabin's top. The roof, painted after it,
        // hides its foot, and the snow cap at the end, 0.05w wide against the chimney's 0.04w,
        // covers its top from 0.175h to 0.145h above the cabin.
        p.drawRect(QRectF(cabin.left() + cabin.width() * 0.72, cabin.top() - h * 0.16, w * 0.04, h * 0.12));
        QPainterPath roof;
        roof.moveTo(cabin.left() - w * 0.05, cabin.top() + h * 0.01);
        roof.lineTo(cabin.left() + cabin.width() * 0.5, cabin.top() - h * 0.12);
        roof.lineTo(cabin.right() + w * 0.05, cabin.top() + h * 0.01);
        // The curve closing the roof dips to 0.04h below the cabin's top, giving the snow's
        // sagging underside instead of a straight eave.
        roof.quadTo(cabin.center().x(), cabin.top() + h * 0.04, cabin.left() - w * 0.05, cabin.top() + h * 0.01);
        p.setBrush(QColor(250, 252, 255));
        p.drawPath(roof);
        p.setPen(QPen(QColor(185, 195, 215), 2));
        // A 2 px line just under the eave shades the lower edge of the roof snow.
        p.drawLine(QPointF(cabin.left() - w * 0.05, cabin.top() + h * 0.012), QPointF(cabin.right() + w * 0.05, cabin.top() + h * 0.012));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 252, 255));
        p.drawEllipse(QRectF(cabin.left() + cabin.width() * 0.71, cabin.top() - h * 0.175, w * 0.05, h * 0.03));
        // The farm wagon: a plank box on two spoked wheels, snow heaped on it.
        const QRectF box(w * 0.06, h * 0.58, w * 0.42, h * 0.12);
        p.setBrush(QColor(105, 75, 50));
        p.drawRect(box);
        p.setPen(QPen(QColor(70, 50, 35), 2));
        // Three plank seams at a quarter, a half and three quarters of the box's height.
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(box.left(), box.top() + box.height() * i / 4), QPointF(box.right(), box.top() + box.height() * i / 4));
        // The wagon's tongue runs from the box's lower left corner out to the left and down.
        p.drawLine(QPointF(box.left() - w * 0.05, box.bottom() + h * 0.02), QPointF(box.left(), box.bottom()));
        // There are two wheels, at 20% and 80% of the box's width. Each hub sits 0.07h below the
        // box with a radius of 0.09h, so the rim rises 0.02h over the box's lower edge.
        for (double cx : {box.left() + box.width() * 0.2, box.left() + box.width() * 0.8}) {
            const QPointF hub(cx, box.bottom() + h * 0.07);
            const double r = h * 0.09;
            p.setPen(QPen(QColor(60, 45, 30), 5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(hub, r, r);
            p.setPen(QPen(QColor(80, 60, 40), 3));
            for (int s = 0; s < 12; ++s) {
                // There are 12 spokes, π/6 (30°) apart.
                const double a = s * 3.14159265 / 6;
                p.drawLine(hub, hub + QPointF(std::cos(a) * r, std::sin(a) * r));
            }
            p.setPen(QPen(QColor(250, 252, 255), 4));
            // Qt arc angles are in sixteenths of a degree, counted counter-clockwise from three
            // o'clock, so starting at 30° and spanning 120° draws the snow on the top of the rim,
            // from 30° to 150°.
            p.drawArc(QRectF(hub.x() - r, hub.y() - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 252, 255));
        QPainterPath heap;
        // The heap overhangs the box by 4 px on each side. Closing the subpath draws a straight
        // base, so the heap is a mound rising 0.07h toward the curve's control point.
        heap.moveTo(box.left() - 4, box.top() + 4);
        heap.quadTo(box.center().x(), box.top() - h * 0.07, box.right() + 4, box.top() + 4);
        heap.closeSubpath();
        p.drawPath(heap);
        // Blue shadows on the snow and a drift in front.
        p.setBrush(QColor(160, 180, 215, 120));
        p.drawEllipse(QRectF(w * 0.02, h * 0.74, w * 0.52, h * 0.06));
        p.drawEllipse(QRectF(w * 0.36, h * 0.61, w * 0.56, h * 0.04));
        p.setBrush(QColor(248, 250, 253));
        p.drawPath(hills(w, h * 0.88, h * 0.02, w * 0.7, 2.0, h));
        snowfall(p, random, QRectF(0, 0, w, h), 80, 1.5, QColor(255, 255, 255));
    });
}

QImage paintSlopeWithShadows(int width, int height) {
    return paintScene(width, height, 108, 4, [](QPainter& p, Random& random, double w, double h) {
        sky(p, QRectF(0, 0, w, h), {{0, QColor(30, 90, 190)}, {0.5, QColor(90, 150, 225)}, {1, QColor(170, 205, 240)}});
        // The slope rises from the lower left to the upper right.
        QPainterPath slope;
        // The slope's upper edge is a quadratic curve from (0, 0.62h) to (w, 0.28h), with its
        // control point at (0.5w, 0.42h), so its midpoint lies at 0.435h.
        slope.moveTo(0, h * 0.62);
        slope.quadTo(w * 0.5, h * 0.42, w, h * 0.28);
        slope.lineTo(w, h);
        slope.lineTo(0, h);
        slope.closeSubpath();
        QLinearGradient snow(0, h * 0.3, 0, h);
        snow.setColorAt(0, QColor(250, 251, 255));
        snow.setColorAt(1, QColor(220, 230, 245));
        p.setPen(Qt::NoPen);
        p.setBrush(snow);
        p.drawPath(slope);
        // Firs along the crest; the low sun behind them throws long shadows
        // down the slope towards the viewer.
        for (int i = 0; i < 14; ++i) {
            // The trees spread over 14 slots with jitter, so t runs from 0 to just under 1, and y
            // follows the crest. At t = 0.5, 0.62 − 0.34·0.5·1.1 + 0.01 gives 0.443h, just below
            // the curve's 0.435h, so each trunk stands in the snow.
            const double t = (i + random.range(0.0, 0.6)) / 14.0;
            const double x = t * w;
            const double y = h * 0.62 - (h * 0.34) * t * (1.2 - 0.2 * t) + h * 0.01;
            const double tree = h * random.range(0.16, 0.26);
            // Each shadow has a narrow top at the trunk, 0.12 of the tree's height wide, and a
            // foot 0.5 of its height wide, 0.02h past the bottom edge and shifted 0.18w left. It
            // is painted before its fir so the tree covers the shadow's root.
            QPainterPath shadow;
            shadow.moveTo(x - tree * 0.06, y);
            shadow.lineTo(x + tree * 0.06, y);
            shadow.lineTo(x - w * 0.18 + tree * 0.25, h * 1.02);
            shadow.lineTo(x - w * 0.18 - tree * 0.25, h * 1.02);
            shadow.closeSubpath();
            p.setBrush(QColor(70, 110, 190, 110));
            p.drawPath(shadow);
            fir(p, QPointF(x, y), tree, QColor(25, 60, 45), QColor(245, 248, 255), 0.45, random);
        }
        // Sparkle on the snow crust.
        for (int i = 0; i < 300; ++i) {
            // There are 300 translucent white dots of radius 0.8 px, scattered over the lower 45%
            // of the picture.
            const QPointF at = somewhere(random, QRectF(0, h * 0.55, w, h * 0.45));
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(at, 0.8, 0.8);
        }
    });
}

QImage paintFirsUnderDeepBlue(int width, int height) {
    return paintScene(width, height, 110, 4, [](QPainter& p, Random& random, double w, double h) {
        sky(p, QRectF(0, 0, w, h), {{0, QColor(10, 30, 120)}, {0.6, QColor(25, 70, 170)}, {1, QColor(60, 110, 200)}});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 238, 250));
        p.drawPath(hills(w, h * 0.8, h * 0.015, w * 0.8, 0.7, h));
        // Three rows of snow-laden firs, the nearest the largest.
        for (int row = 0; row < 3; ++row) {
            // The three rows hold 9, 6 and 3 firs, based at 0.8h, 0.88h and 0.96h and scaled 1,
            // 1.5 and 2 times. Later rows paint over earlier ones. Placing x at (i + 0.1..0.9) · w
            // / count keeps each tree inside its own slot.
            const int count = 9 - row * 3;
            for (int i = 0; i < count; ++i) {
                const double x = (i + random.range(0.1, 0.9)) * w / count;
                const double base = h * (0.8 + row * 0.08);
                fir(p, QPointF(x, base), h * random.range(0.3, 0.42) * (1 + row * 0.5), QColor(20, 55, 40),
                    QColor(240, 245, 255), 0.95, random);
            }
        }
        p.setBrush(QColor(245, 248, 255));
        // The final snow band at 0.97h covers the feet of the nearest row, which is based at
        // 0.96h.
        p.drawPath(hills(w, h * 0.97, h * 0.01, w * 0.5, 1.3, h));
    });
}

QImage paintFoggyValley(int width, int height) {
    return paintScene(width, height, 112, 4, [](QPainter& p, Random& random, double w, double h) {
        sky(p, QRectF(0, 0, w, h), {{0, QColor(200, 205, 212)}, {1, QColor(225, 228, 232)}});
        // Ridges fading into the fog by distance, frosted trees on each.
        const QColor ridges[] = {QColor(170, 178, 188), QColor(150, 160, 172), QColor(125, 135, 150), QColor(95, 105, 120)};
        // The four ridges go from far to near, with bases at 0.35h, 0.48h, 0.61h and 0.74h and
        // ever darker colours. They carry 18, 22, 26 and 30 trees, each (0.08 + 0.05r)h tall ±20%
        // and coloured like its ridge through QColor::darker(115), which divides the brightness by
        // 1.15.
        for (int r = 0; r < 4; ++r) {
            const double base = h * (0.35 + r * 0.13);
            p.setPen(Qt::NoPen);
            p.setBrush(ridges[r]);
            p.drawPath(hills(w, base, h * 0.04, w * (0.9 - r * 0.15), r * 1.7, h));
            for (int i = 0; i < 18 + r * 4; ++i) {
                // The trees stand in a band from 0.04h to 0.06h below the ridge's base line.
                const QPointF at = somewhere(random, QRectF(0, base + h * 0.04, w, h * 0.02));
                const double tall = h * (0.08 + r * 0.05) * random.range(0.8, 1.2);
                frostedTree(p, at, tall, ridges[r].darker(115), QColor(235, 238, 242), random);
            }
            // The fog band veils the foot of this ridge and its trees before the next, nearer
            // ridge is painted over it.
            fog(p, QRectF(0, base - h * 0.02, w, h * 0.16), QColor(225, 228, 232, 200));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(228, 232, 238));
        p.drawPath(hills(w, h * 0.9, h * 0.02, w * 0.6, 0.4, h));
        // A near snow bank and a lower fog band finish the scene at the bottom.
        fog(p, QRectF(0, h * 0.75, w, h * 0.25), QColor(235, 237, 240, 160));
    });
}

}  // namespace fg::tools
