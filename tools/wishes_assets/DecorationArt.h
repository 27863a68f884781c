/*
 * Declares one drawing function for each animated decoration, all with the same signature so that
 * any of them can be stored as a Decoration's draw pointer. Each paints frame frame of frames on a
 * painter sized width by height.
 */
#pragma once
// The drawings of the animated decorations, one function each; see
// Decoration::draw.

#include <QPainter>

namespace fg::tools::art {

// The table in Decorations.cpp pairs each of these functions with a file name, a size, the frame
// delays and a loop count.
void lightsString(QPainter& p, int frame, int frames, int width, int height);
void verticalLightsString(QPainter& p, int frame, int frames, int width, int height);
void bauble(QPainter& p, int frame, int frames, int width, int height);
void sparkle(QPainter& p, int frame, int frames, int width, int height);
void deer(QPainter& p, int frame, int frames, int width, int height);
void fairy(QPainter& p, int frame, int frames, int width, int height);
void firTree(QPainter& p, int frame, int frames, int width, int height);
void longLightsString(QPainter& p, int frame, int frames, int width, int height);
void star(QPainter& p, int frame, int frames, int width, int height);
void unicorn(QPainter& p, int frame, int frames, int width, int height);
void bird(QPainter& p, int frame, int frames, int width, int height);
void angel(QPainter& p, int frame, int frames, int width, int height);
void garland(QPainter& p, int frame, int frames, int width, int height);
void wreath(QPainter& p, int frame, int frames, int width, int height);

}  // namespace fg::tools::art
