// The decorations of lights and greenery: the light strings, the fir tree,
// the garland, the wreath and the bauble.

#include "tools/wishes_assets/ArtShapes.h"
#include "tools/wishes_assets/DecorationArt.h"

#include <cmath>

namespace fg::tools::art {

namespace {

constexpr double pi = 3.14159265358979323846;

// A wire sagging in `sags` loops across the width, with `count` bulbs
// hanging from it; bulb i is lit when lit(i) says so.
template <typename Lit>
void wireWithBulbs(QPainter& p, double width, double top, double sag, int sags, int count, double size, Lit lit) {
    auto wireY = [&](double x) {
        const double phase = std::fmod(x / width * sags, 1.0);
        return top + sag * std::sin(pi * phase);
    };
    QPolygonF wire;
    for (double x = 0; x <= width; x += 2) wire << QPointF(x, wireY(x));
    p.setPen(QPen(QColor(20, 70, 20), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(wire);
    for (int i = 0; i < count; ++i) {
        const double x = (i + 0.5) * width / count;
        bulb(p, QPointF(x, wireY(x)), 0, i, lit(i), size);
    }
}

}  // namespace

void lightsString(QPainter& p, int frame, int, int width, int) {
    wireWithBulbs(p, width, 6, 34, 2, 10, 1.6, [&](int i) { return (i + frame) % 2 == 0; });
}

void verticalLightsString(QPainter& p, int frame, int frames, int width, int height) {
    // The same string, hanging down: drawn across, then turned a quarter.
    p.translate(width, 0);
    p.rotate(90);
    lightsString(p, frame, frames, height, width);
}

void longLightsString(QPainter& p, int frame, int, int width, int) {
    const double plugAt = width - 16;
    wireWithBulbs(p, plugAt, 4, 18, 4, 28, 1.4, [&](int i) { return i % 7 == frame; });
    // The plug at the end of the string, its two prongs pointing right.
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(plugAt, 0, 10, 9));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(plugAt + 10, 1, 5, 2));
    p.drawRect(QRectF(plugAt + 10, 6, 5, 2));
}

void firTree(QPainter& p, int frame, int, int width, int height) {
    const double cx = width / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 60, 30));
    p.drawRect(QRectF(cx - 6, height - 16, 12, 15));
    const QColor greens[] = {QColor(20, 110, 40), QColor(25, 125, 45), QColor(30, 140, 50)};
    for (int tier = 0; tier < 3; ++tier) {
        const double top = 12 + tier * 28;
        const double half = 22 + tier * 12;
        QPolygonF shape;
        shape << QPointF(cx, top) << QPointF(cx - half, top + 44) << QPointF(cx + half, top + 44);
        p.setBrush(greens[tier]);
        p.drawPolygon(shape);
    }
    p.setBrush(QColor(255, 220, 0));
    p.drawPolygon(starShape(QPointF(cx, 11), 10, 4, 5, 0));
    // Lights that pass one colour along each frame.
    const QPointF lights[] = {{50, 30}, {42, 44}, {58, 46}, {36, 56}, {50, 58}, {64, 54}, {30, 72}, {44, 76},
                              {58, 74}, {72, 70}, {24, 92}, {38, 98}, {52, 96}, {66, 94}, {78, 90}, {32, 84}};
    int i = 0;
    for (QPointF at : lights) {
        p.setBrush(bulbColour((i + frame) % 3 == 0 ? 1 : (i + frame) % 3 == 1 ? 0 : 3, true));
        p.drawEllipse(at, 3, 3);
        ++i;
    }
}

void garland(QPainter& p, int frame, int, int width, int) {
    QPolygonF curve;
    for (double x = 6; x <= width - 6; x += 5) curve << QPointF(x, 14 + 28 * std::sin(pi * (x - 6) / (width - 12)));
    needles(p, curve, 9, 7);
    // Berries of red and gold that blink in turns.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < curve.size(); i += 6) {
        const bool lit = (i / 6 + frame) % 3 == 0;
        p.setBrush(lit ? QColor(255, 230, 60) : QColor(200, 20, 20));
        p.drawEllipse(curve[i] + QPointF(0, 4), 3, 3);
    }
    bow(p, QPointF(width / 2.0, 36), 14);
}

void wreath(QPainter& p, int frame, int, int width, int) {
    const QPointF centre(width / 2.0, 44);
    QPolygonF ring;
    for (int i = 0; i <= 48; ++i) {
        const double a = 2 * pi * i / 48;
        ring << centre + QPointF(std::cos(a) * 31, std::sin(a) * 31);
    }
    needles(p, ring, 11, 11);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * pi * i / 8 + 0.3;
        const bool lit = i % 4 == frame;
        p.setBrush(lit ? QColor(255, 240, 120) : QColor(210, 30, 30));
        p.drawEllipse(centre + QPointF(std::cos(a) * 31, std::sin(a) * 31), lit ? 4 : 3, lit ? 4 : 3);
    }
    bow(p, QPointF(centre.x(), 76), 13);
}

void bauble(QPainter& p, int frame, int, int, int) {
    const QPointF centre(16, 19);
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 2), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 170, 60));
    p.drawRect(QRectF(13, 4, 6, 4));
    p.setBrush(QColor(150, 0, 10));
    p.drawEllipse(centre, 12, 12);
    p.setBrush(QColor(220, 20, 30));
    p.drawEllipse(centre + QPointF(-1.5, -1.5), 10, 10);
    // A glint that flares and fades on the upper left of the ball.
    const int sizes[] = {0, 1, 2, 3, 2, 1};
    const QPoint glint(11, 14);
    const int s = sizes[frame % 6];
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.drawLine(glint - QPoint(s, 0), glint + QPoint(s, 0));
    p.drawLine(glint - QPoint(0, s), glint + QPoint(0, s));
}

}  // namespace fg::tools::art
