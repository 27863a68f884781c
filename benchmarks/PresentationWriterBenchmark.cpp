// How long writing a presentation of the listening test's scale takes, as
// the streams and as the whole compound file.

#include "benchmarks/LargePresentation.h"

#include <benchmark/benchmark.h>

namespace {

void writeStreams(benchmark::State& state) {
    const auto presentation = fg::benchmarks::largePresentation();
    for (auto _ : state) benchmark::DoNotOptimize(fg::formats::ppt::writePresentation(presentation));
}
BENCHMARK(writeStreams)->Unit(benchmark::kMillisecond);

void writeFile(benchmark::State& state) {
    const auto presentation = fg::benchmarks::largePresentation();
    for (auto _ : state)
        benchmark::DoNotOptimize(fg::formats::ppt::writePresentationFile(presentation, fg::formats::ppt::DocumentClass::Show));
}
BENCHMARK(writeFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
