#pragma once
// The brushes of the winter photos: skies, hills, firs, frosted trees, the
// moon, stars, falling snow, fog and film grain, drawn with QPainter. Every
// random choice comes from the Random given, so a picture is the same on
// every build.

#include "tools/wishes_assets/Random.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace fg::tools::scenery {

// A picture of the given size painted by paint(painter, random, width,
// height) with antialiasing, then given film grain of the given amount.
QImage paintScene(int width, int height, std::uint64_t seed, int grainAmount,
                  const std::function<void(QPainter&, Random&, double, double)>& paint);
// A random point of the area. The x is drawn before the y: arguments of
// one call are evaluated in an order the compiler chooses, so no
// expression of these pictures draws two random numbers.
QPointF somewhere(Random& random, const QRectF& area);
// A vertical gradient over rect through (position 0..1, colour) stops.
void sky(QPainter& p, const QRectF& rect, const std::vector<std::pair<double, QColor>>& stops);
// A soft light: colour at the centre fading to nothing at radius.
void glow(QPainter& p, QPointF centre, double radius, QColor colour);
// The moon with its halo; lit 1 is full, smaller values leave a crescent.
void moon(QPainter& p, QPointF centre, double radius, QColor colour, double lit);
void stars(QPainter& p, Random& random, const QRectF& area, int count);
// The area under a rolling line: baseY plus two sine waves, down to bottom.
QPainterPath hills(double width, double baseY, double amplitude, double wavelength, double phase, double bottom);
// A fir of tiers from the apex down to base; snow 0..1 covers each tier's top.
void fir(QPainter& p, QPointF base, double height, QColor needles, QColor snow, double snowiness, Random& random);
// A leafless tree whose branches fork, their upper sides coated with frost.
void frostedTree(QPainter& p, QPointF base, double height, QColor bark, QColor frost, Random& random);
void snowfall(QPainter& p, Random& random, const QRectF& area, int count, double maxRadius, QColor colour);
// A band of mist, thickest at its middle.
void fog(QPainter& p, const QRectF& band, QColor colour);
// Small bulbs of many colours, each with its glow, at the given points.
void bulbs(QPainter& p, Random& random, const std::vector<QPointF>& at, double radius);
// Film grain: every pixel brightened or darkened by up to amount.
void grain(QImage& image, Random& random, int amount);

}  // namespace fg::tools::scenery
