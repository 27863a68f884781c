// The decorations of figures: the sparkle, the star, the deer, the fairy,
// the unicorn, the bird and the angel.

#include "tools/wishes_assets/ArtShapes.h"
#include "tools/wishes_assets/DecorationArt.h"

#include <QPainterPath>

#include <cmath>

namespace fg::tools::art {

namespace {

// Shared by every figure below for the angle arithmetic; all angles in this file are in radians
// except where a painter call takes degrees.
constexpr double pi = 3.14159265358979323846;

// Straight-line blend of two points: t = 0 gives a, t = 1 gives b, and t = 0.5 the midpoint; the
// deer uses it to move its head between the raised and the grazing pose.
QPointF lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

}  // namespace

// Draws two four-pointed starShape polygons over one centre, a yellow one behind and a white one
// in front, whose size arguments scale with the same factor t.
void sparkle(QPainter& p, int frame, int frames, int width, int height) {
    // Grows from a point to its full size and back, turning as it goes.
    const QPointF centre(width / 2.0, height / 2.0);
    // t runs from 0.35 at frame 0 up to 1.0 at frame = frames / 2 and back, so the yellow star's
    // first size argument goes 5.85, then 13, then 5.85 again; frames must not be zero.
    const double t = 0.35 + 0.65 * std::sin(pi * frame / frames);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 60));
    // The last argument advances by 0.09 for each frame, so the shape turns steadily rather than
    // back and forth like its size.
    p.drawPolygon(starShape(centre, 2 + 11 * t, 1 + 2 * t, 4, frame * 0.09));
    p.setBrush(QColor(255, 255, 255));
    // The white star's last argument is the yellow one's plus pi / 4, offsetting its four points
    // from those of the yellow star.
    p.drawPolygon(starShape(centre, 1 + 6 * t, 1 + t, 4, frame * 0.09 + pi / 4));
}

// Ignores the frame count: the glow table alone sets a cycle of five frames.
void star(QPainter& p, int frame, int, int width, int height) {
    const QPointF centre(width / 2.0, height / 2.0 + 1);
    // Five scale factors, one per frame; both star polygons are multiplied by the same one, so
    // frame 2 (factor 1.0) is the largest and frame 0 (0.8) the smallest.
    const double glow[] = {0.8, 0.9, 1.0, 0.9, 0.85};
    const double g = glow[frame % 5];
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 180, 0));
    p.drawPolygon(starShape(centre, 15 * g, 6 * g, 5, 0));
    p.setBrush(QColor(255, 240, 80));
    p.drawPolygon(starShape(centre, 11 * g, 4.5 * g, 5, 0));
    // The white highlight appears only when frame is exactly 2, the frame whose glow factor is
    // 1.0.
    if (frame == 2) {
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(centre, 3, 3);
    }
}

// Draws back to front: legs, body, belly, tail, neck, head, eye, then antlers, so each later part
// covers the joins of the earlier ones; width and height are ignored and the deer is laid out in
// fixed pixel coordinates.
void deer(QPainter& p, int frame, int frames, int, int) {
    // It lowers its head to graze and lifts it again once a cycle, and
    // flicks its tail on every other frame.
    const double down = 0.5 - 0.5 * std::cos(2 * pi * frame / frames);
    const QColor coat(150, 95, 50), dark(70, 45, 25), light(215, 180, 130);
    p.setPen(QPen(dark, 3));
    // Four legs hang from y 42 to 66; the two at x below 30 lean one pixel left and the two beyond
    // lean one pixel right, so the legs splay slightly outward.
    for (double x : {14.0, 20.0, 38.0, 44.0}) p.drawLine(QPointF(x, 42), QPointF(x + (x < 30 ? -1 : 1), 66));
    p.setPen(Qt::NoPen);
    p.setBrush(coat);
    p.drawEllipse(QRectF(8, 28, 40, 18));
    p.setBrush(light);
    p.drawEllipse(QRectF(14, 38, 26, 7));
    // The tail ellipse sits 3 pixels higher on odd frames, giving the flick every other frame.
    p.drawEllipse(QRectF(4, 29 - frame % 2 * 3, 7, 6));
    const QPointF neck(42, 33);
    // With down at 0 the head is at (50, 14); at down 1 it reaches (52, 56), near the ground; the
    // neck line then joins the fixed neck point to wherever the head is.
    const QPointF head = lerp(QPointF(50, 14), QPointF(52, 56), down);
    p.setPen(QPen(coat, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(neck, head);
    p.setPen(Qt::NoPen);
    p.setBrush(coat);
    p.drawEllipse(head, 5, 4);
    p.setBrush(dark);
    p.drawEllipse(head + QPointF(4, 1), 1.5, 1.5);
    // Antlers, upright when the head is up.
    p.setPen(QPen(dark, 2));
    const QPointF crown = head + QPointF(-2, -3);
    // At full grazing the antlers turn by 1.2 radians with the head instead of staying upright.
    const double tilt = down * 1.2;
    // Returns the point at distance r from the crown, at angle a + tilt measured from straight up;
    // with the y axis pointing down, a positive angle leans the point toward the right.
    auto tip = [&](double a, double r) { return crown + QPointF(std::sin(a + tilt) * r, -std::cos(a + tilt) * r); };
    p.drawLine(crown, tip(-0.3, 10));
    // Each side tine starts halfway up its main tine (radius 5 of 10) and splays 0.6 radians
    // further out.
    p.drawLine(tip(-0.3, 5), tip(-0.9, 9));
    p.drawLine(crown, tip(0.3, 10));
    p.drawLine(tip(0.3, 5), tip(0.9, 9));
}

// Drawn in fixed coordinates around body (104, 58); the wings come first so the dress and limbs
// cover their roots.
void fairy(QPainter& p, int frame, int frames, int, int) {
    const QPointF body(104, 58);
    // Wings beat four times a cycle.
    const double beat = 0.5 + 0.5 * std::cos(2 * pi * 4 * frame / frames);
    p.setPen(QPen(QColor(120, 160, 220), 1));
    p.setBrush(QColor(190, 225, 255));
    // The upper wing's top edge rises with beat: at beat 1 it spans y 22 to 52 (30 tall), at beat
    // 0 y 30 to 52 (22 tall).
    p.drawEllipse(QRectF(body.x() + 2, body.y() - 28 - 8 * beat, 18, 22 + 8 * beat));
    // The lower wing narrows as the upper one opens, from 22 wide at beat 0 to 16 at beat 1.
    p.drawEllipse(QRectF(body.x() + 8, body.y() - 16, 22 - 6 * beat, 12));
    // Dress, arms, legs and head with golden hair.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 120, 190));
    QPolygonF dress;
    dress << body + QPointF(-2, -12) << body + QPointF(4, -12) << body + QPointF(14, 14) << body + QPointF(-10, 14);
    p.drawPolygon(dress);
    p.setPen(QPen(QColor(250, 215, 185), 3));
    p.drawLine(body + QPointF(-6, 12), body + QPointF(-8, 30));
    p.drawLine(body + QPointF(8, 12), body + QPointF(12, 29));
    // The raised arm ends at body + (-18, -16), the very point where the wand starts, so the wand
    // appears held.
    p.drawLine(body + QPointF(-1, -8), body + QPointF(-18, -16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 215, 185));
    p.drawEllipse(body + QPointF(1, -18), 6, 6);
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QRectF(body.x() - 4, body.y() - 26, 12, 7));
    p.drawRect(QRectF(body.x() + 4, body.y() - 22, 4, 12));
    // The wand with its star, and a trail of sparkles drifting away.
    const QPointF wandTip = body + QPointF(-32, -24);
    p.setPen(QPen(QColor(200, 160, 60), 2));
    p.drawLine(body + QPointF(-18, -16), wandTip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 80));
    p.drawPolygon(starShape(wandTip, 6, 2.5, 5, frame * 0.2));
    const QColor trail[] = {QColor(255, 255, 255), QColor(255, 240, 80), QColor(170, 220, 255), QColor(255, 160, 220)};
    for (int k = 0; k < 12; ++k) {
        // s advances a quarter step each frame and repeats every four frames, so the trail drifts
        // along its curve in a loop.
        const double s = k + (frame % 4) / 4.0;
        // The wand tip sits at (72, 34); each step moves a sparkle 7 pixels left and 2 down, plus
        // a sine wave of 10 pixels.
        const QPointF at = wandTip + QPointF(-s * 7, 10 * std::sin(s * 0.7) + s * 2);
        // Sparkles leaving the left edge are skipped: k = 10 is drawn at s = 10 (x = 2) but
        // skipped at s = 10.25 (x = 0.25), and k = 11 (x at most -5) is never drawn.
        if (at.x() < 2) continue;
        p.setBrush(trail[(k + frame) % 4]);
        // Sparkles shrink along the trail, from 3.5 at k = 0 to 1.3 at k = 11.
        p.drawPolygon(starShape(at, 3.5 - k * 0.2, 1, 4, 0));
    }
}

// Only frame 1 is the prancing pose; every other frame gives the standing pose, and the frame
// count, width and height are ignored.
void unicorn(QPainter& p, int frame, int, int, int) {
    const QColor coat(250, 250, 255), shade(200, 200, 225), mane(230, 120, 200), mane2(150, 110, 230), gold(240, 190, 40);
    const bool prance = frame == 1;
    // Legs, the near front one lifted when prancing.
    p.setPen(QPen(shade, 8, Qt::SolidLine, Qt::RoundCap));
    // The far legs come first in the darker shade so the body and near legs cover their tops.
    p.drawLine(QPointF(40, 90), QPointF(36, 136));
    p.drawLine(QPointF(88, 90), QPointF(94, 136));
    p.setPen(QPen(coat, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 92), QPointF(48, 138));
    if (prance) {
        // The lifted near front leg is two segments bent at the knee (108, 108) and ending well
        // above the ground line at 138.
        p.drawLine(QPointF(96, 92), QPointF(108, 108));
        p.drawLine(QPointF(108, 108), QPointF(104, 120));
    } else {
        p.drawLine(QPointF(98, 92), QPointF(100, 138));
    }
    // Tail and body.
    p.setPen(Qt::NoPen);
    // Prancing swaps the tail to the second mane colour and lifts its lower points (104 to 96, 112
    // to 108).
    p.setBrush(prance ? mane2 : mane);
    QPolygonF tail;
    tail << QPointF(30, 72) << QPointF(8, prance ? 96 : 104) << QPointF(16, prance ? 108 : 112) << QPointF(30, 88);
    p.drawPolygon(tail);
    p.setBrush(coat);
    // This thin outline stays set for the neck polygon and head ellipse too, until the pen is
    // cleared before the eye.
    p.setPen(QPen(shade, 1));
    p.drawEllipse(QRectF(28, 64, 80, 36));
    // Neck and head.
    QPolygonF neck;
    neck << QPointF(88, 72) << QPointF(100, 36) << QPointF(114, 36) << QPointF(106, 80);
    p.drawPolygon(neck);
    p.drawEllipse(QRectF(98, 26, 30, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 80));
    p.drawEllipse(QPointF(112, 32), 2, 2);
    // The golden horn.
    p.setBrush(gold);
    QPolygonF horn;
    // The horn is a thin triangle from the top of the head to its point at (118, 2).
    horn << QPointF(104, 28) << QPointF(110, 26) << QPointF(118, 2);
    p.drawPolygon(horn);
    if (prance) {
        p.setBrush(QColor(255, 255, 200));
        // The sparkle sits 2 pixels below the horn tip and appears only when prancing.
        p.drawPolygon(starShape(QPointF(118, 4), 6, 2, 4, 0));
    }
    // The mane in two colours down the neck.
    for (int i = 0; i < 5; ++i) {
        // Standing, even tufts take the first mane colour and odd ones the second; prancing swaps
        // them and shifts the whole mane 3 pixels left.
        p.setBrush(i % 2 == (prance ? 1 : 0) ? mane : mane2);
        p.drawEllipse(QPointF(96 - i * 2.5 + (prance ? -3 : 0), 32 + i * 9), 7, 6);
    }
}

// Body, tail, head and beak are drawn before the wing so the wing is painted over them.
void bird(QPainter& p, int frame, int frames, int width, int height) {
    // Crosses the picture from left to right, beating its wings.
    const double x = 12 + (width - 30) * static_cast<double>(frame) / frames;
    // The bob has a fixed period of 14 frames regardless of frames, with an amplitude of 4 pixels.
    const double y = height / 2.0 + 4 * std::sin(2 * pi * frame / 14.0);
    // Integer division pairs the frames: 0 and 1 wings up, 2 and 3 down, so a full beat takes four
    // frames.
    const bool wingsUp = (frame / 2) % 2 == 0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 120));
    QPolygonF tail;
    // The bird's x runs from 12 at frame 0 to just short of width - 18 at the last frame, e.g. 99
    // for width 120 and 30 frames, and the beak reaches x + 15.
    tail << QPointF(x - 8, y) << QPointF(x - 15, y - 4) << QPointF(x - 15, y + 4);
    p.drawPolygon(tail);
    p.drawEllipse(QRectF(x - 9, y - 3.5, 16, 7));
    p.drawEllipse(QPointF(x + 7, y - 2), 3.5, 3.5);
    p.setBrush(QColor(240, 150, 30));
    QPolygonF beak;
    beak << QPointF(x + 10, y - 3) << QPointF(x + 15, y - 1.5) << QPointF(x + 10, y - 0.5);
    p.drawPolygon(beak);
    p.setBrush(QColor(70, 100, 170));
    QPolygonF wing;
    // The wing tip is the third point: 16 pixels above the body when up, 14 below when down.
    wing << QPointF(x - 4, y - 1) << QPointF(x + 4, y - 1) << QPointF(x - 6, wingsUp ? y - 16 : y + 14);
    p.drawPolygon(wing);
}

// Only frame 0 differs from the rest: it gives a paler halo and a shorter sound; the frame count,
// width and height are ignored.
void angel(QPainter& p, int frame, int, int, int) {
    // Light outlines only, as drawn in chalk.
    const QColor line(255, 250, 205), white(255, 255, 255), blue(190, 220, 255);
    // With no brush every closed shape below is left hollow, so only the pen strokes show.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(frame == 0 ? line : white, 2));
    p.drawEllipse(QRectF(42, 8, 24, 7));  // halo
    p.setPen(QPen(white, 2));
    p.drawEllipse(QRectF(46, 18, 16, 18));  // head
    // Robe.
    QPolygonF robe;
    robe << QPointF(50, 38) << QPointF(58, 38) << QPointF(80, 160) << QPointF(28, 160);
    p.drawPolygon(robe);
    p.drawLine(QPointF(40, 100), QPointF(68, 100));
    // Wings sweeping up behind the shoulders.
    p.setPen(QPen(blue, 2));
    QPainterPath wings;
    // Two open subpaths, one per wing; each runs out along one cubic and back toward the shoulder
    // along another, without being closed.
    wings.moveTo(50, 46);
    wings.cubicTo(20, 20, 4, 50, 10, 100);
    wings.cubicTo(24, 86, 36, 70, 48, 62);
    wings.moveTo(58, 46);
    wings.cubicTo(88, 20, 106, 50, 100, 100);
    wings.cubicTo(86, 86, 74, 70, 60, 62);
    p.drawPath(wings);
    // The trumpet raised to the right, and its sound.
    p.setPen(QPen(line, 2));
    p.drawLine(QPointF(60, 30), QPointF(86, 16));
    QPolygonF bell;
    bell << QPointF(84, 14) << QPointF(96, 4) << QPointF(100, 14) << QPointF(88, 19);
    p.drawPolygon(bell);
    p.drawLine(QPointF(56, 52), QPointF(70, 26));
    // The sound lines are blue and reach 6 pixels on frame 0, white and 10 pixels otherwise, so
    // the notes seem to pulse out.
    p.setPen(QPen(frame == 0 ? blue : white, 2));
    const double reach = frame == 0 ? 6 : 10;
    // The three lines start stacked at y 6, 11 and 16 on the bell's edge and fan out to y 2, 9 and
    // 16.
    for (int k = 0; k < 3; ++k) p.drawLine(QPointF(100, 6 + k * 5), QPointF(100 + reach, 2 + k * 7));
}

}  // namespace fg::tools::art
