// How long reading a presentation of the listening test's scale takes, and
// playing it: every slide's click, key and timing destinations, the walk
// that proves every slide reachable.

#include "benchmarks/LargePresentation.h"
#include "formats/ppt/reader/PresentationReader.h"
#include "tests/show_simulator/Show.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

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
    for (auto _ : state) benchmark::DoNotOptimize(fg::testing::Show(file).reachableFrom(1));
}
BENCHMARK(readAndWalkEverySlide)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
