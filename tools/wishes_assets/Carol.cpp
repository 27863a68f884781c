#include "tools/wishes_assets/Carol.h"

#include "tools/wishes_assets/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fg::tools {

namespace {

constexpr double pi = 3.14159265358979323846;

struct Note {
    int pitch;  // MIDI note number
    double beats;
};

// MIDI numbers of the notes used, in G major.
constexpr int D4 = 62, E4 = 64, Fs4 = 66, G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74;

// One time through, in 3/4: "We wish you a merry Christmas" three times,
// "and a happy New Year", then "Good tidings we bring ...". The first
// note is the upbeat, on the third beat of the bar before; so each time
// through starts a beat before its first bar.
const std::vector<Note> melody = {
    {D4, 1},
    {G4, 1}, {G4, 0.5}, {A4, 0.5}, {G4, 0.5}, {Fs4, 0.5}, {E4, 1}, {E4, 1}, {E4, 1},
    {A4, 1}, {A4, 0.5}, {B4, 0.5}, {A4, 0.5}, {G4, 0.5}, {Fs4, 1}, {D4, 1}, {D4, 1},
    {B4, 1}, {B4, 0.5}, {C5, 0.5}, {B4, 0.5}, {A4, 0.5}, {G4, 1}, {E4, 1}, {D4, 0.5}, {D4, 0.5},
    {E4, 1}, {A4, 1}, {Fs4, 1}, {G4, 2}, {D4, 1},
    {G4, 1}, {G4, 1}, {G4, 1}, {Fs4, 2}, {Fs4, 1}, {G4, 1}, {Fs4, 1}, {E4, 1}, {D4, 2}, {A4, 1},
    {B4, 1}, {A4, 1}, {G4, 1}, {D5, 1}, {D4, 1}, {D4, 0.5}, {D4, 0.5}, {E4, 1}, {A4, 1}, {Fs4, 1}, {G4, 2},
};

// The chord of each bar as its three notes, the lowest the bass.
using Chord = std::array<int, 3>;
constexpr Chord G{55, 59, 62}, C{48, 52, 55}, A{45, 49, 52}, D{50, 54, 57}, B{47, 51, 54}, Em{52, 55, 59};
const std::vector<Chord> bars = {G, C, A, D, B, Em, C, G, G, D, Em, D, G, D, C, G};

constexpr int timesThrough = 10;
constexpr double beatsThrough = 48;
// Ten times through, the upbeat before them and a last chord of three beats.
constexpr double totalBeats = 1 + timesThrough * beatsThrough + 3;
constexpr double samplesPerBeat = static_cast<double>(songSamples) / totalBeats;

double frequency(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

// A sine table: the song sums some forty million partial samples.
class Sine {
public:
    Sine() {
        for (std::size_t i = 0; i <= size; ++i) table_[i] = std::sin(2 * pi * static_cast<double>(i) / size);
    }
    // phase in turns, any value ≥ 0
    double operator()(double phase) const {
        const double x = (phase - std::floor(phase)) * size;
        const auto i = static_cast<std::size_t>(x);
        return table_[i] + (table_[i + 1] - table_[i]) * (x - static_cast<double>(i));
    }

private:
    static constexpr std::size_t size = 4096;
    std::array<double, size + 1> table_{};
};

struct Voice {
    std::vector<std::pair<double, double>> partials;  // (multiple of the pitch, level)
    double attack;   // seconds
    double decay;    // seconds for the level to fall by e
    double level;
};

// Bells (partials a little off the harmonics), a soft organ, a music box.
const Voice bells{{{1, 1}, {2.02, 0.5}, {3.01, 0.25}, {4.17, 0.2}}, 0.003, 0.5, 0.5};
const Voice organ{{{1, 1}, {2, 0.45}, {3, 0.2}, {4, 0.1}}, 0.03, 2.5, 0.4};
const Voice musicBox{{{1, 1}, {3, 0.3}, {5.4, 0.1}}, 0.002, 0.35, 0.45};
const Voice pad{{{1, 1}, {2, 0.2}}, 0.12, 3.0, 0.1};
const Voice bass{{{1, 1}, {2, 0.35}}, 0.01, 0.8, 0.3};

void play(std::vector<double>& out, const Sine& sine, const Voice& voice, double pitchHz, double startBeat,
          double beats) {
    const auto start = static_cast<std::size_t>(startBeat * samplesPerBeat);
    const double held = beats * samplesPerBeat;
    const auto length = static_cast<std::size_t>(held + 0.15 * songRate);  // a short release after the note
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / songRate;
        double envelope = std::min(1.0, t / voice.attack) * std::exp(-t / voice.decay);
        if (static_cast<double>(i) > held) envelope *= std::exp(-(static_cast<double>(i) - held) / (0.03 * songRate));
        double sample = 0;
        for (const auto& [multiple, level] : voice.partials) {
            const double hz = pitchHz * multiple;
            if (hz < songRate / 2.0) sample += level * sine(hz * t);
        }
        out[start + i] += voice.level * envelope * sample;
    }
}

// A shake of sleigh bells: a few milliseconds of bright noise.
void jingle(std::vector<double>& out, Random& random, double beat, double level) {
    const auto start = static_cast<std::size_t>(beat * samplesPerBeat);
    double previous = 0;
    for (std::size_t i = 0; i < 900 && start + i < out.size(); ++i) {
        const double noise = random.range(-1, 1);
        const double bright = noise - previous;  // lifts the high frequencies
        previous = noise;
        out[start + i] += level * bright * std::exp(-static_cast<double>(i) / 180.0) *
                          (0.6 + 0.4 * std::sin(2 * pi * static_cast<double>(i) / 70.0));
    }
}

}  // namespace

std::vector<std::int16_t> synthesizeCarol() {
    const Sine sine;
    Random random(0x5EA5);
    std::vector<double> mix(songSamples, 0.0);
    const Voice* leads[] = {&bells, &organ, &musicBox};
    for (int time = 0; time < timesThrough; ++time) {
        // The second half goes up a whole tone.
        const int key = time < timesThrough / 2 ? 0 : 2;
        const Voice& lead = *leads[time % 3];
        const int octave = &lead == &musicBox ? 12 : 0;
        double beat = time * beatsThrough;
        for (std::size_t n = 0; n < melody.size(); ++n) {
            play(mix, sine, lead, frequency(melody[n].pitch + key + octave), beat, melody[n].beats);
            beat += melody[n].beats;
        }
        for (std::size_t bar = 0; bar < bars.size(); ++bar) {
            const double barBeat = 1 + time * beatsThrough + static_cast<double>(bar) * 3;
            const Chord& chord = bars[bar];
            play(mix, sine, bass, frequency(chord[0] - 12 + key), barBeat, 1.5);
            for (int pitch : chord) play(mix, sine, pad, frequency(pitch + key), barBeat, 3);
            if (time > 0)
                for (int b = 0; b < 3; ++b) jingle(mix, random, barBeat + b, b == 0 ? 0.12 : 0.06);
        }
    }
    // The last chord, held.
    const double end = 1 + timesThrough * beatsThrough;
    for (int pitch : G) play(mix, sine, organ, frequency(pitch + 2 + 12), end, 2.5);
    play(mix, sine, bass, frequency(G[0] - 12 + 2), end, 2.5);

    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    std::vector<std::int16_t> samples(songSamples);
    const double fadeStart = static_cast<double>(songSamples) - 2.0 * songRate;
    for (std::size_t i = 0; i < songSamples; ++i) {
        const double fade = std::min(1.0, (static_cast<double>(songSamples) - static_cast<double>(i)) /
                                              (static_cast<double>(songSamples) - fadeStart));
        samples[i] = static_cast<std::int16_t>(std::lround(28000 * fade * mix[i] / peak));
    }
    return samples;
}

}  // namespace fg::tools
