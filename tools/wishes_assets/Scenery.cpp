/*
 * Paints the parts of the winter pictures with QPainter. paintScene makes an image, a painter and
 * one Random from the seed, and lets a scene callback build the picture from these helpers. It
 * then adds grain from the same Random. Each helper draws its numbers in a fixed order. Adding,
 * removing or reordering any draw shifts every later number and changes the rest of that picture,
 * its grain included.
 */
#include "tools/wishes_assets/Scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace fg::tools::scenery {

namespace {

constexpr double pi = 3.14159265358979323846;

// Blends two colours linearly by t, where 0 gives a and 1 gives b. The result is opaque, since
// fromRgbF's alpha defaults to 1.
QColor mixed(QColor a, QColor b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void branch(QPainter& p, QPointF from, double angle, double length, double width, int depth, QColor bark, QColor frost,
            Random& random) {
    // Angle 0 points straight up, because y grows downwards in the image; positive angles lean
    // right.
    const QPointF to = from + QPointF(std::sin(angle) * length, -std::cos(angle) * length);
    p.setPen(QPen(bark, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // The frost line is narrower than the bark and raised by a quarter of the width, so it lies
    // along the branch's upper side.
    p.setPen(QPen(frost, std::max(0.6, width * 0.55), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + QPointF(0, -width * 0.25), to + QPointF(0, -width * 0.25));
    if (depth == 0) return;
    // Only depths above 3 may fork three ways. Each child draws its spread and then its length
    // before any of its own children draw.
    const int children = depth > 3 ? 2 + random.below(2) : 2;
    for (int i = 0; i < children; ++i) {
        // Even children turn right and odd ones left, by 0.25 to 0.6 radians, so the forks fan out
        // to both sides.
        const double spread = random.range(0.25, 0.6) * (i % 2 == 0 ? 1 : -1);
        branch(p, to, angle + spread, length * random.range(0.62, 0.8), width * 0.68, depth - 1, bark, frost, random);
    }
}

}  // namespace

QImage paintScene(int width, int height, std::uint64_t seed, int grainAmount,
                  const std::function<void(QPainter&, Random&, double, double)>& paint) {
    QImage image(width, height, QImage::Format_RGB32);
    Random random(seed);
    {
        // The painter lives only in this block, so painting has ended before grain changes the
        // pixels directly.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p, random, width, height);
    }
    // Grain takes its numbers after the scene's, so the grain depends on how many numbers the
    // scene drew.
    grain(image, random, grainAmount);
    return image;
}

QPointF somewhere(Random& random, const QRectF& area) {
    const double x = area.left() + random.unit() * area.width();
    const double y = area.top() + random.unit() * area.height();
    return {x, y};
}

void sky(QPainter& p, const QRectF& rect, const std::vector<std::pair<double, QColor>>& stops) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    for (const auto& [at, colour] : stops) gradient.setColorAt(at, colour);
    p.fillRect(rect, gradient);
}

void glow(QPainter& p, QPointF centre, double radius, QColor colour) {
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour);
    QColor clear = colour;
    clear.setAlpha(0);
    gradient.setColorAt(1, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(centre, radius, radius);
}

void moon(QPainter& p, QPointF centre, double radius, QColor colour, double lit) {
    QColor halo = colour;
    halo.setAlpha(70);
    glow(p, centre, radius * 3.2, halo);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    if (lit < 1) {
        // The dark part is a disc shifted to the lower left, cut away.
        const double shift = radius * 2 * lit;
        // With lit 0 there is no shift, and the shadow, 2% wider than the disc, hides all of it.
        // With lit 0.5 the shadow moves by one radius and leaves a crescent at the upper right.
        QPainterPath shadow;
        shadow.addEllipse(centre + QPointF(-shift, shift * 0.35), radius * 1.02, radius * 1.02);
        p.drawPath(disc.subtracted(shadow));
        // A crescent returns here, so only the full moon gets its seas.
        return;
    }
    p.drawPath(disc);
    // A few grey seas on the full moon.
    p.setBrush(mixed(colour, QColor(150, 150, 160), 0.35));
    p.drawEllipse(centre + QPointF(-radius * 0.3, -radius * 0.2), radius * 0.3, radius * 0.22);
    p.drawEllipse(centre + QPointF(radius * 0.25, radius * 0.25), radius * 0.22, radius * 0.18);
}

void stars(QPainter& p, Random& random, const QRectF& area, int count) {
    p.setPen(Qt::NoPen);
    // Each star takes four numbers: x, y, a radius of 0.4 to 1.4 pixels and an alpha of 120 to
    // 255.
    for (int i = 0; i < count; ++i) {
        const QPointF at = somewhere(random, area);
        const double r = random.range(0.4, 1.4);
        p.setBrush(QColor(255, 255, 235, static_cast<int>(random.range(120, 255))));
        p.drawEllipse(at, r, r);
    }
}

QPainterPath hills(double width, double baseY, double amplitude, double wavelength, double phase, double bottom) {
    QPainterPath path;
    path.moveTo(0, bottom);
    // Points are placed every 4 pixels up to width + 4, so the line runs past the right edge. The
    // second wave has 0.37 of the wavelength and 0.4 of the amplitude, so the line strays up to
    // 1.4 × amplitude from baseY.
    for (double x = 0; x <= width + 4; x += 4) {
        const double y = baseY + amplitude * std::sin(2 * pi * x / wavelength + phase) +
                         amplitude * 0.4 * std::sin(2 * pi * x / (wavelength * 0.37) + phase * 2.3);
        path.lineTo(x, y);
    }
    path.lineTo(width + 4, bottom);
    path.closeSubpath();
    return path;
}

void fir(QPainter& p, QPointF base, double height, QColor needles, QColor snow, double snowiness, Random& random) {
    const double trunk = height * 0.08;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 30));
    p.drawRect(QRectF(base.x() - height * 0.025, base.y() - trunk, height * 0.05, trunk));
    const int tiers = 6;
    const double top = base.y() - height;
    for (int t = 0; t < tiers; ++t) {
        // Each tier spans 2.5 of the crown's 7.5 steps, a third of it, so tiers overlap. The last
        // tier, t = 5, ends at top + (height − trunk) × 7.5 / 7.5, which is the top of the trunk.
        const double tierTop = top + (height - trunk) * t / (tiers + 1.5);
        const double tierBottom = top + (height - trunk) * (t + 2.5) / (tiers + 1.5);
        const double half = height * 0.36 * (t + 1.6) / (tiers + 1.0);
        QPainterPath tier;
        tier.moveTo(base.x(), tierTop);
        tier.lineTo(base.x() - half, tierBottom);
        // A ragged lower edge of drooping twigs.
        const int teeth = 5 + t;
        // The teeth run left to right and end at base.x() + half, so closing the path leads back
        // to the apex. Each tooth draws two numbers.
        for (int k = 1; k <= teeth; ++k) {
            const double x = base.x() - half + 2 * half * k / teeth;
            tier.lineTo(x - half / teeth, tierBottom - random.range(0.02, 0.07) * height);
            tier.lineTo(x, tierBottom + random.range(-0.01, 0.02) * height);
        }
        tier.closeSubpath();
        p.setBrush(mixed(needles, QColor(0, 0, 0), 0.15 * t / tiers));
        p.drawPath(tier);
        if (snowiness > 0) {
            const double depth = (tierBottom - tierTop) * (0.35 + 0.45 * snowiness);
            QPainterPath cap;
            cap.moveTo(base.x(), tierTop);
            // Scaling half by the cap's share of the tier keeps the cap's edges on the tier's
            // slopes. With snowiness 1 the cap covers 80% of the tier's height.
            const double capHalf = half * depth / (tierBottom - tierTop);
            cap.lineTo(base.x() - capHalf, tierTop + depth);
            const int bumps = 4 + t;
            for (int k = 1; k <= bumps; ++k) {
                const double x = base.x() - capHalf + 2 * capHalf * k / bumps;
                const double dip = random.range(0.7, 1.15);
                const double rest = random.range(0.85, 1.0);
                cap.quadTo(x - capHalf / bumps, tierTop + depth * dip, x, tierTop + depth * rest);
            }
            cap.closeSubpath();
            p.setBrush(snow);
            p.drawPath(cap);
        }
    }
}

void frostedTree(QPainter& p, QPointF base, double height, QColor bark, QColor frost, Random& random) {
    const double trunk = height * 0.32;
    // The trunk is the first branch, 32% of the height and 3.5% of it wide. Six levels of forks
    // follow, each 0.68 times as wide as the one below.
    branch(p, base, random.range(-0.05, 0.05), trunk, height * 0.035, 6, bark, frost, random);
}

void snowfall(QPainter& p, Random& random, const QRectF& area, int count, double maxRadius, QColor colour) {
    p.setPen(Qt::NoPen);
    // Each flake takes four numbers: x, y, an alpha of 110 to 240 and a radius of 0.5 to
    // maxRadius.
    for (int i = 0; i < count; ++i) {
        const QPointF at = somewhere(random, area);
        QColor flake = colour;
        flake.setAlpha(static_cast<int>(random.range(110, 240)));
        p.setBrush(flake);
        const double r = random.range(0.5, maxRadius);
        p.drawEllipse(at, r, r);
    }
}

void fog(QPainter& p, const QRectF& band, QColor colour) {
    QColor clear = colour;
    clear.setAlpha(0);
    QLinearGradient gradient(band.topLeft(), band.bottomLeft());
    gradient.setColorAt(0, clear);
    gradient.setColorAt(0.5, colour);
    gradient.setColorAt(1, clear);
    p.fillRect(band, gradient);
}

void bulbs(QPainter& p, Random& random, const std::vector<QPointF>& at, double radius) {
    static const QColor colours[] = {QColor(255, 60, 40), QColor(255, 210, 60), QColor(80, 160, 255),
                                     QColor(80, 255, 120), QColor(255, 120, 220), QColor(255, 160, 40)};
    for (const QPointF& point : at) {
        // One number per bulb picks among the six colours. glow comes first because it sets the
        // brush and clears the pen, and the bulb then draws with no outline.
        QColor colour = colours[random.below(6)];
        QColor halo = colour;
        halo.setAlpha(110);
        glow(p, point, radius * 4, halo);
        p.setBrush(colour.lighter(140));
        p.drawEllipse(point, radius, radius);
    }
}

void grain(QImage& image, Random& random, int amount) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // d runs from −amount to amount: with amount 6, below(13) gives 0 to 12, minus 6. Each
            // pixel takes one number even when amount is 0. The same d shifts all three channels,
            // clamped to 0..255.
            const int d = random.below(2 * amount + 1) - amount;
            const QRgb c = row[x];
            row[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                          std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

}  // namespace fg::tools::scenery
