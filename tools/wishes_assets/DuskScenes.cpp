// Winter scenes at dusk and by night.

#include "tools/wishes_assets/PhotoScenes.h"
#include "tools/wishes_assets/Scenery.h"

#include <cmath>

namespace fg::tools {

using namespace scenery;

namespace {

// Points where the lights of a decorated fir hang: along its tiers.
std::vector<QPointF> lightsOnFir(Random& random, QPointF base, double height, int count) {
    // Each light draws one t from 0.08 to 0.9, which sets both its height and the tree's
    // half-width at that height, so the lights fill a triangle that widens downwards. For a tree
    // 100 px tall and t = 0.5, half is 18, x falls within ±15.3 px of the trunk, and y is 54 px
    // above the base.
    std::vector<QPointF> at;
    for (int i = 0; i < count; ++i) {
        const double t = random.range(0.08, 0.9);
        const double half = height * 0.36 * t;
        at.emplace_back(base.x() + random.range(-half, half) * 0.85, base.y() - height + height * 0.92 * t);
    }
    return at;
}

void litWindow(QPainter& p, const QRectF& window) {
    // The halo, 1.6 times the window's width, is painted first and the pane over it. Clearing the
    // pen matters because the chapel calls this with the cross's 3 px pen still set.
    glow(p, window.center(), window.width() * 1.6, QColor(255, 190, 90, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 130));
    p.drawRect(window);
}

}  // namespace

QImage paintChapelAtDusk(int width, int height) {
    return paintScene(width, height, 103, 5, [](QPainter& p, Random& random, double w, double h) {
        sky(p, QRectF(0, 0, w, h), {{0, QColor(20, 25, 70)}, {0.45, QColor(70, 60, 120)}, {0.7, QColor(200, 120, 110)}, {1, QColor(240, 170, 120)}});
        stars(p, random, QRectF(0, 0, w, h * 0.3), 60);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 190));
        // A flat violet ground band from 0.7h down, with the nave and the snow later painted over
        // it.
        p.drawRect(QRectF(0, h * 0.7, w, h * 0.3));
        // The white chapel with its steeple, cross and lit windows.
        const QRectF nave(w * 0.45, h * 0.45, w * 0.36, h * 0.27);
        p.setBrush(QColor(225, 225, 240));
        p.drawRect(nave);
        QPainterPath roof;
        roof.moveTo(nave.left() - w * 0.02, nave.top());
        roof.lineTo(nave.center().x(), nave.top() - h * 0.12);
        roof.lineTo(nave.right() + w * 0.02, nave.top());
        roof.closeSubpath();
        p.setBrush(QColor(245, 245, 255));
        p.drawPath(roof);
        // The tower stands at the nave's left end. It runs from 0.27h to 0.72h, which is the same
        // foot as the nave's (0.45h + 0.27h).
        const QRectF tower(nave.left() + w * 0.02, h * 0.27, w * 0.08, h * 0.45);
        p.setBrush(QColor(232, 232, 245));
        p.drawRect(tower);
        QPainterPath spire;
        spire.moveTo(tower.left() - w * 0.005, tower.top());
        spire.lineTo(tower.center().x(), tower.top() - h * 0.15);
        spire.lineTo(tower.right() + w * 0.005, tower.top());
        spire.closeSubpath();
        p.setBrush(QColor(200, 200, 225));
        p.drawPath(spire);
        p.setPen(QPen(QColor(230, 210, 150), 3));
        // The cross's upright runs from 0.2h to 0.14h above the tower, and the spire's tip is
        // 0.15h above it, so the upright overlaps the tip by 0.01h. The bar is 0.024w wide, 0.016h
        // below the upright's top.
        const double crossTop = tower.top() - h * 0.2;
        p.drawLine(QPointF(tower.center().x(), crossTop), QPointF(tower.center().x(), tower.top() - h * 0.14));
        p.drawLine(QPointF(tower.center().x() - w * 0.012, crossTop + h * 0.016), QPointF(tower.center().x() + w * 0.012, crossTop + h * 0.016));
        // Three nave windows at 35%, 55% and 75% of its width, then a small window high on the
        // tower and a tall lit doorway at its foot.
        for (int i = 0; i < 3; ++i)
            litWindow(p, QRectF(nave.left() + nave.width() * (0.35 + i * 0.2), nave.top() + nave.height() * 0.25, w * 0.025, h * 0.08));
        litWindow(p, QRectF(tower.center().x() - w * 0.012, tower.top() + h * 0.06, w * 0.024, h * 0.06));
        litWindow(p, QRectF(tower.center().x() - w * 0.02, tower.bottom() - h * 0.1, w * 0.04, h * 0.1));
        // Snow on the ground, the lit fir before the chapel.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 190, 225));
        p.drawPath(hills(w, h * 0.72, h * 0.01, w * 0.7, 0.4, h));
        const QPointF firBase(w * 0.25, h * 0.93);
        fir(p, firBase, h * 0.62, QColor(20, 45, 35), QColor(200, 205, 235), 0.35, random);
        // The fir carries 55 lights, and the star's glow at 0.64h above the base sits just over
        // the fir's 0.62h tip.
        bulbs(p, random, lightsOnFir(random, firBase, h * 0.62, 55), 2.5);
        glow(p, QPointF(firBase.x(), firBase.y() - h * 0.64), 16, QColor(255, 230, 120, 230));
        // Five small firs to the right, from 0.85w in steps of 0.04w, the last at 1.01w just past
        // the edge.
        for (int i = 0; i < 5; ++i)
            fir(p, QPointF(w * (0.85 + i * 0.04), h * 0.74), h * 0.18, QColor(25, 35, 45), QColor(170, 170, 210), 0.4, random);
    });
}

QImage paintCrescentMoonTrees(int width, int height) {
    return paintScene(width, height, 105, 5, [](QPainter& p, Random& random, double w, double h) {
        sky(p, QRectF(0, 0, w, h), {{0, QColor(15, 30, 75)}, {0.5, QColor(40, 80, 130)}, {0.72, QColor(210, 140, 90)}, {0.8, QColor(240, 180, 110)}});
        stars(p, random, QRectF(0, 0, w, h * 0.45), 90);
        moon(p, QPointF(w * 0.75, h * 0.18), h * 0.05, QColor(250, 245, 210), 0.3);
        // A row of trees black against the afterglow.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 30));
        p.drawPath(hills(w, h * 0.78, h * 0.01, w * 0.5, 0.9, h));
        // The trees take 22 slots. When i % 3 == 0 (i = 0, 3, …, 21) the slot gets one of eight
        // firs whose body and snow share one colour, making a silhouette. The other 14 slots get
        // frosted trees.
        for (int i = 0; i < 22; ++i) {
            const double x = (i + random.range(0.0, 0.8)) * w / 22;
            if (i % 3 == 0)
                fir(p, QPointF(x, h * 0.8), h * random.range(0.25, 0.4), QColor(15, 15, 25), QColor(15, 15, 25), 0, random);
            else
                frostedTree(p, QPointF(x, h * 0.8), h * random.range(0.3, 0.5), QColor(15, 15, 25), QColor(25, 25, 40), random);
        }
        // Snow in the foreground, blue in the dusk.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 90, 140));
        p.drawPath(hills(w, h * 0.86, h * 0.015, w * 0.9, 2.0, h));
        // The fog band straddles the foreground snow's edge at 0.86h.
        fog(p, QRectF(0, h * 0.84, w, h * 0.08), QColor(160, 150, 170, 90));
    });
}

QImage paintPinkSkyFullMoon(int width, int height) {
    return paintScene(width, height, 109, 4, [](QPainter& p, Random& random, double w, double h) {
        sky(p, QRectF(0, 0, w, h), {{0, QColor(120, 110, 170)}, {0.35, QColor(215, 140, 180)}, {0.65, QColor(250, 180, 190)}});
        moon(p, QPointF(w * 0.62, h * 0.32), h * 0.085, QColor(255, 248, 235), 1);
        // The snowy forest in violet shade, snow lit pink on the firs.
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < 26 - row * 10; ++i) {
                const double x = (i + random.range(0.0, 1.0)) * w / (26 - row * 10);
                fir(p, QPointF(x, h * (0.72 + row * 0.12)), h * random.range(0.22, 0.34) * (1 + row * 0.6),
                    QColor(60, 45, 80), QColor(245, 215, 230), 0.7, random);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(row == 0 ? QColor(235, 200, 220) : QColor(245, 220, 232));
            p.drawPath(hills(w, h * (0.72 + row * 0.12), h * 0.01, w * 0.8, row * 1.3, h));
        }
    });
}

QImage paintLitFirAtDusk(int width, int height) {
    return paintScene(width, height, 111, 5, [](QPainter& p, Random& random, double w, double h) {
        sky(p, QRectF(0, 0, w, h), {{0, QColor(10, 20, 60)}, {0.55, QColor(35, 60, 120)}, {0.8, QColor(80, 100, 160)}});
        stars(p, random, QRectF(0, 0, w, h * 0.35), 50);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 40, 70));
        p.drawPath(hills(w, h * 0.68, h * 0.03, w * 0.7, 1.1, h));
        // Distant houses under snowy roofs, a lit window in each.
        for (int i = 0; i < 5; ++i) {
            // Five houses, one for each fifth of the width from 0.05w, each nudged right by up to
            // 0.05w. Each roof triangle overhangs the walls by 0.006w on both sides.
            const QRectF house(w * (0.05 + i * 0.2) + random.range(0.0, w * 0.05), h * 0.71, w * 0.05, h * 0.035);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 45, 70));
            p.drawRect(house);
            QPolygonF roof;
            roof << QPointF(house.left() - w * 0.006, house.top()) << QPointF(house.center().x(), house.top() - h * 0.025)
                 << QPointF(house.right() + w * 0.006, house.top());
            p.setBrush(QColor(200, 210, 235));
            p.drawPolygon(roof);
            const QRectF window(house.center().x() - w * 0.006, house.top() + h * 0.01, w * 0.012, h * 0.012);
            glow(p, window.center(), 9, QColor(255, 200, 110, 140));
            // The pen is cleared here so the window pane is drawn without an outline, whatever the
            // painter holds after glow.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 215, 130));
            p.drawRect(window);
        }
        p.setBrush(QColor(120, 135, 185));
        // This snow band at 0.78h lies in front of the houses, whose walls end at 0.745h.
        p.drawPath(hills(w, h * 0.78, h * 0.015, w, 0.2, h));
        const QPointF base(w * 0.5, h * 0.9);
        const double tree = h * 0.72;
        // Light from the tree on the snow.
        glow(p, QPointF(base.x(), base.y() + h * 0.02), w * 0.3, QColor(255, 210, 140, 90));
        fir(p, base, tree, QColor(20, 55, 40), QColor(215, 225, 245), 0.5, random);
        bulbs(p, random, lightsOnFir(random, base, tree, 110), 2.8);
        glow(p, QPointF(base.x(), base.y() - tree), 30, QColor(255, 240, 150, 240));
        snowfall(p, random, QRectF(0, 0, w, h), 120, 1.5, QColor(255, 255, 255));
    });
}

QImage paintCottageAtNight(int width, int height) {
    // A painted look: coarse grain like canvas.
    return paintScene(width, height, 107, 9, [](QPainter& p, Random& random, double w, double h) {
        sky(p, QRectF(0, 0, w, h), {{0, QColor(8, 15, 45)}, {0.7, QColor(30, 50, 100)}});
        stars(p, random, QRectF(0, 0, w, h * 0.6), 160);
        moon(p, QPointF(w * 0.15, h * 0.14), h * 0.04, QColor(250, 250, 225), 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 165, 210));
        p.drawPath(hills(w, h * 0.62, h * 0.03, w * 0.8, 0.5, h));
        // Ten firs at random x, rooted at 0.64h on the hills behind the cottage.
        for (int i = 0; i < 10; ++i) {
            const double x = random.unit() * w;
            const double tall = h * random.range(0.2, 0.32);
            fir(p, QPointF(x, h * 0.64), tall, QColor(15, 35, 35), QColor(190, 200, 235), 0.7, random);
        }
        // The cottage: walls, a deep white roof, glowing windows, smoke.
        const QRectF walls(w * 0.34, h * 0.5, w * 0.34, h * 0.2);
        p.setBrush(QColor(95, 70, 70));
        p.drawRect(walls);
        p.setBrush(QColor(70, 60, 65));
        // The chimney spans 0.6w to 0.64w and 0.3h to 0.42h. The roof, painted after it, covers
        // whatever of it lies inside the roof's outline.
        p.drawRect(QRectF(walls.right() - w * 0.08, h * 0.3, w * 0.04, h * 0.12));
        QPainterPath roof;
        roof.moveTo(walls.left() - w * 0.05, walls.top() + h * 0.02);
        // Two quadratic curves rise to a rounded crest 0.19h above the walls, and a third closes
        // the outline under the eaves through a control point 0.05h below the walls' top, giving a
        // deep, soft mound of snow.
        roof.quadTo(walls.left() + w * 0.02, walls.top() - h * 0.17, walls.center().x(), walls.top() - h * 0.19);
        roof.quadTo(walls.right() - w * 0.02, walls.top() - h * 0.17, walls.right() + w * 0.05, walls.top() + h * 0.02);
        roof.quadTo(walls.center().x(), walls.top() + h * 0.05, walls.left() - w * 0.05, walls.top() + h * 0.02);
        p.setBrush(QColor(235, 240, 255));
        p.drawPath(roof);
        litWindow(p, QRectF(walls.left() + walls.width() * 0.12, walls.top() + walls.height() * 0.3, w * 0.05, h * 0.07));
        litWindow(p, QRectF(walls.left() + walls.width() * 0.72, walls.top() + walls.height() * 0.3, w * 0.05, h * 0.07));
        p.setBrush(QColor(60, 40, 35));
        p.drawRect(QRectF(walls.center().x() - w * 0.025, walls.top() + walls.height() * 0.4, w * 0.05, walls.height() * 0.6));
        // The smoke starts at walls.right − 0.06w = 0.62w, the chimney's centre, at 0.27h just
        // above its top. Each puff moves 0.015w right and 0.035h up and grows by 3 px, so the
        // sixth sits at (0.695w, 0.095h).
        for (int i = 0; i < 6; ++i)
            glow(p, QPointF(walls.right() - w * 0.06 + i * w * 0.015, h * 0.27 - i * h * 0.035), h * 0.03 + i * 3,
                 QColor(200, 205, 225, 70));
        // Snow in the yard with the windows' light on it.
        p.setBrush(QColor(175, 190, 230));
        p.drawPath(hills(w, h * 0.72, h * 0.01, w * 0.6, 1.5, h));
        // The windows' light on the yard is one glow centred under the cottage at 0.78h.
        glow(p, QPointF(walls.center().x(), h * 0.78), w * 0.2, QColor(255, 200, 120, 70));
        // 400 flakes of size 2.2, more and larger than the other scenes' snowfalls.
        snowfall(p, random, QRectF(0, 0, w, h), 400, 2.2, QColor(255, 255, 255));
    });
}

}  // namespace fg::tools
