#!/usr/bin/env python3
"""Draws loudspeaker.bmp, the 32 x 32 picture of the wrong-code screen's
sound object: a loudspeaker in three-quarter view, its opening turned towards
the viewer and to the right, with two arcs of sound.

The shapes are drawn back to front on a grid of SUPERSAMPLE x SUPERSAMPLE
points in every pixel, and each pixel takes a weighted mean of the points in
and just around it, so that the edges are smoothed against the white
background. Every colour of the drawing has equal red and green (neutral
greys and blue-violet tints), and so has every mean of them.

Then the picture is brought to its palette: the background to
BACKGROUND_COUNT pixels, and the two closest colours merged, again and again,
until COLOUR_COUNT colours remain.

Only the standard library is used, and nothing random, so the output is the
same on every run.

usage: make_loudspeaker.py [OUTPUT]   (default: loudspeaker.bmp beside this script)
"""

import math
import os
import struct
import sys

SIZE = 32
SUPERSAMPLE = 8
COLOUR_COUNT = 328
SOFTNESS = 0.35
BACKGROUND_COUNT = 343

WHITE = (255, 255, 255)
BACK_OUTLINE = (77, 77, 115)
BACK_LIGHT = (206, 206, 240)
RIM_DARK, RIM_LIGHT = (51, 51, 51), (76, 76, 76)
CONE_DARK, CONE_LIGHT = (92, 92, 92), (204, 204, 204)
CAP_MID, CAP_LIGHT, CAP_HIGHLIGHT = (140, 140, 140), (196, 196, 196), (246, 246, 246)
CRESCENT = (128, 128, 178)
ARC_INNER, ARC_MIDDLE, ARC_OUTER = (196, 196, 248), (166, 166, 236), (136, 136, 136)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def ellipse(x, y, cx, cy, rx, ry):
    """Below 1 inside the ellipse, 1 on it, above 1 outside."""
    return math.hypot((x - cx) / rx, (y - cy) / ry)


# The parts, back to front. Each returns the colour at a point, or None
# where it does not cover the point. Coordinates are in pixels from the
# top-left corner; pixel (c, r) covers c..c+1 across and r..r+1 down.

def back(x, y):
    """The back of the speaker: a narrow upright oval at the left edge."""
    outer = ellipse(x, y, 3.0, 9.6, 3.2, 7.6)
    if outer > 1:
        return None
    if ellipse(x, y, 3.2, 9.6, 1.9, 6.4) > 1:
        return BACK_OUTLINE
    return mix(WHITE, BACK_LIGHT, (y - 5.5) / 4.0)


FRAME = (15.0, 12.0, 10.0, 12.0)
OPENING = (15.6, 12.6, 8.2, 10.2)


def frame(x, y):
    """The frame's rim, thicker at the top and left, as the speaker is seen
    from the upper left; it darkens towards the upper left."""
    if ellipse(x, y, *FRAME) > 1:
        return None
    if ellipse(x, y, *OPENING) <= 1:
        return None
    angle = math.atan2(y - FRAME[1], x - FRAME[0])
    return mix(RIM_DARK, RIM_LIGHT, (1 + math.cos(angle - math.radians(45))) / 2)


def cone(x, y):
    """The cone: dark under the rim at the upper left, light grey towards
    the lower right, where the light falls on it."""
    if ellipse(x, y, *OPENING) > 1:
        return None
    cx, cy, rx, ry = OPENING
    along = ((x - cx) / rx + (y - cy) / ry) / math.sqrt(2)  # -1 upper left .. 1 lower right
    shade = mix(CONE_DARK, CONE_LIGHT, (along + 0.95) / 1.25)
    # a darker ring where the cone meets the rim
    edge = ellipse(x, y, *OPENING)
    return mix(shade, RIM_LIGHT, (edge - 0.86) / 0.14 * (0.5 - 0.5 * along))


def crescent(x, y):
    """The blue-violet edge of the dust cap, showing below and to its right."""
    return CRESCENT if ellipse(x, y, 12.4, 12.1, 4.2, 5.1) <= 1 else None


def cap(x, y):
    """The dust cap, lit from the upper left, with a highlight there."""
    if ellipse(x, y, 11.9, 11.3, 3.9, 5.1) > 1:
        return None
    along = ((x - 11.9) / 3.9 + (y - 11.3) / 5.1) / math.sqrt(2)
    shade = mix(CAP_LIGHT, CAP_MID, (along + 0.7) / 1.4)
    glow = 1 - math.hypot(x - 10.5, y - 8.5) / 2.2
    return mix(shade, CAP_HIGHLIGHT, glow * 1.8)


def arc(centre, inner, outer, start, end):
    """A quarter ring of sound between two ellipses about centre, from angle
    start to end (degrees, clockwise from the right), light on its inner side
    and fading into grey on its outer side."""
    cx, cy = centre

    def draw(x, y):
        angle = math.degrees(math.atan2(y - cy, x - cx))
        if not start <= angle <= end:
            return None
        r_in = ellipse(x, y, cx, cy, *inner)
        r_out = ellipse(x, y, cx, cy, *outer)
        if r_in < 1 or r_out > 1:
            return None
        # position across the band: 0 at the inner edge, 1 at the outer edge
        across = (r_in - 1) / ((r_in - 1) + (1 - r_out) + 1e-9)
        if across < 0.55:
            return mix(ARC_INNER, ARC_MIDDLE, across / 0.55)
        return mix(ARC_MIDDLE, ARC_OUTER, (across - 0.55) / 0.45)

    return draw


ARC_CENTRE = (14.5, 13.5)
PARTS = [
    back,
    frame,
    cone,
    crescent,
    cap,
    arc(ARC_CENTRE, (10.7, 10.9), (13.5, 13.6), -4, 94),
    arc(ARC_CENTRE, (14.0, 14.3), (17.4, 17.0), -3, 93),
]


def colour_at(x, y):
    for part in reversed(PARTS):
        c = part(x, y)
        if c is not None:
            return c
    return WHITE


def render():
    """The mean colour around each pixel: the drawing is sampled on a grid of
    SUPERSAMPLE points a pixel, and each pixel weighs the points within
    SOFTNESS pixels of its own square by a tent around its centre, which
    smooths the edges by a little more than the pixel's own coverage."""
    step = 1.0 / SUPERSAMPLE
    reach = int(math.ceil((0.5 + SOFTNESS) * SUPERSAMPLE))
    first = -reach
    count = SIZE * SUPERSAMPLE + 2 * reach
    grid = [[colour_at((first + j + 0.5) * step, (first + i + 0.5) * step) for j in range(count)]
            for i in range(count)]
    offsets = [k for k in range(-reach, reach)]
    weights = [max(0.0, 1 - abs((k + 0.5) * step) / (0.5 + SOFTNESS)) for k in offsets]
    pixels = []
    for row in range(SIZE):
        for col in range(SIZE):
            total, weight = [0.0, 0.0, 0.0], 0.0
            ci = row * SUPERSAMPLE + SUPERSAMPLE // 2 - first
            cj = col * SUPERSAMPLE + SUPERSAMPLE // 2 - first
            for di, wi in zip(offsets, weights):
                line = grid[ci + di]
                for dj, wj in zip(offsets, weights):
                    w = wi * wj
                    if w == 0:
                        continue
                    c = line[cj + dj]
                    total[0] += w * c[0]
                    total[2] += w * c[2]
                    weight += w
            grey = round(total[0] / weight)  # red and green are the same sums
            pixels.append((grey, grey, round(total[2] / weight)))
    return pixels


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b))


def reduce_palette(pixels):
    """Brings the background to BACKGROUND_COUNT pixels by turning the
    faintest fringes white, should the drawing leave fewer, then merges the
    two closest colours of the drawing, the rarer into the commoner, until
    COLOUR_COUNT colours remain."""
    pixels = list(pixels)
    background = sum(1 for p in pixels if p == WHITE)
    faint = sorted((i for i, p in enumerate(pixels) if p != WHITE), key=lambda i: (-min(pixels[i]), i))
    for i in faint[:max(0, BACKGROUND_COUNT - background)]:
        pixels[i] = WHITE
    counts = {}
    for p in pixels:
        counts[p] = counts.get(p, 0) + 1
    replaced = {}
    while len(counts) > COLOUR_COUNT:
        colours = sorted(c for c in counts if c != WHITE)
        _, a, b = min((distance(a, b), a, b) for i, a in enumerate(colours) for b in colours[i + 1:])
        keep, drop = (a, b) if (counts[a], b) >= (counts[b], a) else (b, a)
        counts[keep] += counts.pop(drop)
        replaced[drop] = keep

    def final(p):
        while p in replaced:
            p = replaced[p]
        return p

    return [final(p) for p in pixels]


def bmp_file(pixels):
    """A 24-bit Windows bitmap: file header, BITMAPINFOHEADER, rows bottom-up."""
    row_size = SIZE * 3  # 96 bytes: already a multiple of 4
    image = bytearray()
    for row in reversed(range(SIZE)):
        for col in range(SIZE):
            r, g, b = pixels[row * SIZE + col]
            image += bytes((b, g, r))
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, row_size * SIZE, 0, 0, 0, 0)
    offset = 14 + len(info)
    header = b"BM" + struct.pack("<IHHI", offset + len(image), 0, 0, offset)
    return header + info + bytes(image)


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                "loudspeaker.bmp")
    pixels = reduce_palette(render())
    with open(output, "wb") as f:
        f.write(bmp_file(pixels))


if __name__ == "__main__":
    main()
