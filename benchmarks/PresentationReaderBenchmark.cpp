// How long reading a presentation of the listening test's scale takes, and
// playing it: every slide's click, key and timing destinations, the walk
// that proves every slide reachable.

#include "benchmarks/LargePresentation.h"
#include "formats/ppt/reader/PresentationReader.h"
#include "tests/show_simulator/Show.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <stdexcept>
#include <vector>

namespace {

fg::formats::ByteVector largeFile() {
    auto file = fg::formats::ppt::writePresentationFile(fg::benchmarks::largePresentation(),
                                                        fg::formats::ppt::DocumentClass::Show);
    if (!file.ok()) throw std::runtime_error(file.error().describe());
    return std::move(file).value();
}

void readFile(benchmark::State& state) {
    const auto file = largeFile();
    for (auto _ : state) benchmark::DoNotOptimize(fg::formats::ppt::reader::PresentationFile::open(file));
}
BENCHMARK(readFile)->Unit(benchmark::kMillisecond);

void readAndWalkEverySlide(benchmark::State& state) {
    const auto file = largeFile();
    for (auto _ : state) {
        fg::testing::Show show(file);
        std::vector<bool> seen(show.slideCount() + 1);
        std::deque<std::size_t> queue{1};
        seen[1] = true;
        while (!queue.empty()) {
            const std::size_t slide = queue.front();
            queue.pop_front();
            std::vector<std::size_t> next = show.clickDestinations(slide);
            if (auto timed = show.timingDestination(slide)) next.push_back(*timed);
            for (std::size_t target : next)
                if (target != 0 && !seen[target]) {
                    seen[target] = true;
                    queue.push_back(target);
                }
        }
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(readAndWalkEverySlide)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
