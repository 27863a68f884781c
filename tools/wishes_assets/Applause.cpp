#include "tools/wishes_assets/Applause.h"

#include "tools/wishes_assets/Random.h"

#include <algorithm>
#include <cmath>

namespace fg::tools {

namespace {

constexpr int clappers = 28;
constexpr double seconds = static_cast<double>(applauseSamples) / applauseRate;

// How many of the crowd still clap at time t: all join within a quarter
// second and drop out over the last 1.5 s.
double crowd(double t) {
    const double rise = std::min(1.0, t / 0.25);
    const double fall = std::clamp((seconds - t) / 1.5, 0.0, 1.0);
    return rise * fall;
}

}  // namespace

std::vector<std::uint8_t> synthesizeApplause() {
    Random random(0xC1A9);
    std::vector<double> mix(applauseSamples, 0.0);
    for (int person = 0; person < clappers; ++person) {
        const double period = random.range(0.2, 0.32);
        // Each pair of hands has its own hollow: a resonance between 800
        // and 2,400 Hz, ringing for a few milliseconds.
        const double resonance = random.range(800, 2400);
        const double ring = random.range(0.002, 0.005);
        const double loudness = random.range(0.4, 1.0);
        double t = random.range(0.0, period);
        while (t < seconds) {
            if (random.unit() < crowd(t)) {
                const auto start = static_cast<std::size_t>(t * applauseRate);
                const double w = 2 * 3.14159265358979323846 * resonance / applauseRate;
                const double r = std::exp(-1.0 / (ring * applauseRate));
                double y1 = 0, y2 = 0;
                for (std::size_t i = 0; i < 240 && start + i < applauseSamples; ++i) {
                    const double excitation = i < 40 ? random.range(-1, 1) * std::exp(-static_cast<double>(i) / 12.0) : 0.0;
                    const double y = excitation + 2 * r * std::cos(w) * y1 - r * r * y2;
                    y2 = y1;
                    y1 = y;
                    mix[start + i] += loudness * (0.5 * excitation + 0.25 * y);
                }
            }
            t += period * random.range(0.9, 1.1);
        }
    }
    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    std::vector<std::uint8_t> samples(applauseSamples);
    for (std::size_t i = 0; i < applauseSamples; ++i)
        samples[i] = static_cast<std::uint8_t>(std::lround(128 + 120 * mix[i] / peak));
    return samples;
}

}  // namespace fg::tools
