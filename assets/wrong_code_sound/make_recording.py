#!/usr/bin/env python3
"""Makes recording.wav, the voice that the loudspeaker of the wrong-code
screen plays: 35,396 unsigned 8-bit mono samples at 8,000 per second.

Four short phrases are spoken by espeak-ng in its Russian male voice, brought
to 8,000 samples per second and fitted to the length of their stretch by sox,
and then shaped here: each stretch gets its loudness envelope and RMS, a soft
limiter keeps the peaks under a ceiling that depends on the time, and the
extremes are set so that the lowest sample is 0x01 exactly 20 times and the
highest 0xFE exactly 11 times. Between the stretches every sample is 0x80,
except for a short, faint breath of noise inside the last pause.

Only the standard library, espeak-ng and sox are used, and nothing random
without a fixed seed, so the output is the same on every run with the same
espeak-ng and sox.

usage: make_recording.py [OUTPUT]   (default: recording.wav beside this script)
"""

import array
import math
import os
import struct
import subprocess
import sys
import tempfile

RATE = 8000
SAMPLE_COUNT = 35396
VOICE = "ru"  # espeak-ng's Russian voice is male

# Stretches of voice, in samples: the text, espeak-ng's speed (words per
# minute) and pitch (0-99), the first and the past-the-end sample, the RMS to
# reach (in steps of the 8-bit scale), the loudness envelope over the stretch
# (points of time in seconds and relative gain, linear between them), and the
# limiter's ceiling over time (seconds, largest deviation from 0x80).
STRETCHES = [
    dict(text="А ты кто такой?", speed=200, pitch=75,
         start=1328, end=6672, rms=41.5, compress=0.8,
         envelope=[(0.166, 0.75), (0.25, 0.8), (0.28, 0.9), (0.33, 0.9), (0.40, 0.85), (0.834, 0.85)],
         ceiling=[(0.166, 116.0), (0.299, 116.0), (0.300, 125.4), (0.610, 125.4), (0.611, 116.0),
                  (0.834, 116.0)]),
    dict(text="Парень, вряд ли мы тебя знаем.", speed=250, pitch=72,
         start=8720, end=18696, rms=31.0, compress=0.3,
         envelope=[(1.090, 0.30), (1.35, 0.55), (1.60, 1.0), (1.74, 1.0), (2.05, 0.55), (2.337, 0.22)],
         ceiling=[(1.090, 112.0), (1.579, 112.0), (1.580, 125.4), (1.740, 125.4), (1.741, 112.0),
                  (2.337, 112.0)]),
    dict(text="Убирайся отсюда!", speed=210, pitch=72,
         start=19200, end=25440, rms=31.0, compress=0.3,
         envelope=[(2.400, 1.1), (2.44, 1.5), (2.50, 0.9), (2.62, 1.15), (2.70, 0.9), (3.00, 0.7), (3.18, 0.5)],
         ceiling=[(2.400, 124.0), (3.18, 124.0)]),
    dict(text="Побыстрее, придурок!", speed=220, pitch=66,
         start=25920, end=33816, rms=21.3, compress=0.3,
         envelope=[(3.24, 0.9), (3.60, 1.0), (4.227, 0.6)],
         ceiling=[(3.24, 101.0), (4.227, 101.0)]),
]

# The faint breath between the third and the fourth stretch: no sample more
# than BREATH_LIMIT steps from 0x80.
BREATH_START, BREATH_END, BREATH_LIMIT = 25440, 25920, 3

# Where the full-scale peaks may stand, and how many of each.
FULL_SCALE_WINDOWS = [(2400, 4880), (12640, 13920)]  # 0.30-0.61 s, 1.58-1.74 s
LOWEST_COUNT, HIGHEST_COUNT = 20, 11
LOWEST, HIGHEST = 0x01, 0xFE

# The onset and the end of each stretch are faded over this many samples, so
# that the voice does not start or stop with a click.
FADE = 24
MAX_BOOST = 4.0


def run(args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, **kwargs).stdout


def speak(text, speed, pitch, workdir):
    """The phrase at 8,000 samples per second as floats in -1..1, with the
    silence before and after it cut off."""
    spoken = os.path.join(workdir, "spoken.wav")
    run(["espeak-ng", "-v", VOICE, "-s", str(speed), "-p", str(pitch), "-w", spoken, text])
    raw = run(["sox", "-D", spoken, "-t", "raw", "-e", "floating-point", "-b", "32", "-r", str(RATE), "-",
               "highpass", "70"])
    samples = array.array("f", raw).tolist()
    threshold = 0.02 * max(abs(x) for x in samples)
    first = next(i for i, x in enumerate(samples) if abs(x) > threshold)
    last = max(i for i, x in enumerate(samples) if abs(x) > threshold)
    return samples[first:last + 1]


def fit_length(samples, length, workdir):
    """The samples brought to exactly `length` by sox's tempo change, which
    keeps the pitch, then a last linear stretch of well under one percent."""
    source = os.path.join(workdir, "phrase.f32")
    with open(source, "wb") as f:
        f.write(array.array("f", samples).tobytes())
    factor = len(samples) / length
    raw = run(["sox", "-D", "-t", "raw", "-e", "floating-point", "-b", "32", "-r", str(RATE), "-c", "1", source,
               "-t", "raw", "-e", "floating-point", "-b", "32", "-", "tempo", "-s", "%.6f" % factor])
    tempo = array.array("f", raw).tolist()
    step = (len(tempo) - 1) / (length - 1)
    out = []
    for i in range(length):
        x = i * step
        k = min(int(x), len(tempo) - 2)
        frac = x - k
        out.append(tempo[k] * (1 - frac) + tempo[k + 1] * frac)
    return out


def compress(samples, strength):
    """Evens out the loudness of the syllables, as a broadcast compressor
    does: divides by a power of the local RMS (over 30 ms), with the boost
    of quiet parts limited to MAX_BOOST."""
    half = 120
    squares = [0.0]
    for x in samples:
        squares.append(squares[-1] + x * x)
    n = len(samples)
    local = [math.sqrt((squares[min(n, i + half)] - squares[max(0, i - half)]) / (min(n, i + half) - max(0, i - half)))
             for i in range(n)]
    loudest = max(local)
    return [x * max(l / loudest, MAX_BOOST ** (-1 / strength)) ** -strength if strength else x
            for x, l in zip(samples, local)]


def curve(points, t):
    """The piecewise linear curve through (time, value) points, at time t."""
    if t <= points[0][0]:
        return points[0][1]
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t <= t1:
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return points[-1][1]


def shape(voice, stretch, gain):
    """Deviation from 0x80 of each sample of the stretch, before rounding:
    envelope, gain, then a soft limiter under the ceiling of the time."""
    out = []
    n = len(voice)
    for i, x in enumerate(voice):
        t = (stretch["start"] + i) / RATE
        y = x * gain * curve(stretch["envelope"], t)
        fade = min(1.0, (i + 1) / FADE, (n - i) / FADE)
        c = curve(stretch["ceiling"], t)
        out.append(fade * c * math.tanh(y / c))
    mean = sum(out) / n
    return [y - mean * min(1.0, (i + 1) / FADE, (n - i) / FADE) for i, y in enumerate(out)]


def rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values))


def shape_to_rms(voice, stretch):
    """Finds by bisection the gain that gives the stretch its RMS."""
    low, high = 1.0, 2000.0
    for _ in range(60):
        gain = math.sqrt(low * high)
        if rms([round(y) for y in shape(voice, stretch, gain)]) < stretch["rms"]:
            low = gain
        else:
            high = gain
    return shape(voice, stretch, math.sqrt(low * high))


def breath():
    """Faint, low-passed noise from a fixed linear congruential generator."""
    state, level, out = 12345, 0.0, []
    n = BREATH_END - BREATH_START
    for i in range(n):
        state = (1103515245 * state + 12345) % 2**31
        level = 0.7 * level + 0.3 * (state / 2**31 - 0.5)
        swell = math.sin(math.pi * (i + 0.5) / n)
        out.append(max(-BREATH_LIMIT, min(BREATH_LIMIT, round(12 * swell * level))))
    return out


def set_extremes(deviation):
    """Rounds to whole steps within 0x02..0xFD, then lifts the deepest troughs
    and the highest crests inside the full-scale windows to 0x01 and 0xFE."""
    samples = [max(LOWEST + 1, min(HIGHEST - 1, 0x80 + round(d))) for d in deviation]
    inside = [i for a, b in FULL_SCALE_WINDOWS for i in range(a, b)]
    for i in sorted(inside, key=lambda i: (deviation[i], i))[:LOWEST_COUNT]:
        samples[i] = LOWEST
    for i in sorted(inside, key=lambda i: (-deviation[i], i))[:HIGHEST_COUNT]:
        samples[i] = HIGHEST
    return samples


def wave_file(samples):
    """RIFF, an 18-byte fmt chunk (PCM, cbSize 0), fact, then data."""
    data = bytes(samples)
    fmt = struct.pack("<HHIIHHH", 1, 1, RATE, RATE, 1, 8, 0)
    fact = struct.pack("<I", len(data))
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" + struct.pack("<I", len(fact)) + fact
    body += b"data" + struct.pack("<I", len(data)) + data + b"\0" * (len(data) % 2)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                "recording.wav")
    deviation = [0.0] * SAMPLE_COUNT
    with tempfile.TemporaryDirectory() as workdir:
        for stretch in STRETCHES:
            voice = speak(stretch["text"], stretch["speed"], stretch["pitch"], workdir)
            voice = fit_length(voice, stretch["end"] - stretch["start"], workdir)
            voice = compress(voice, stretch["compress"])
            deviation[stretch["start"]:stretch["end"]] = shape_to_rms(voice, stretch)
    deviation[BREATH_START:BREATH_END] = breath()
    samples = set_extremes(deviation)
    with open(output, "wb") as f:
        f.write(wave_file(samples))


if __name__ == "__main__":
    main()
