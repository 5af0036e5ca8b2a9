// The spiral generator at its extreme settings: 1000 mm radius with the smallest growth.
#include <benchmark/benchmark.h>

#include <memory>

#include "generators/SpiralGenerator.h"
#include "model/PathObject.h"

namespace {

void Spiral(benchmark::State& state, int mode, double growth) {
    velmar::SpiralSettings settings;
    settings.maxRadius = 1000;
    settings.growth = growth;
    settings.mode = mode;
    for (auto _ : state) {
        // The unique_ptr owns the path that BuildSpiral returns and frees it at the end of each
        // round, so the deletion is timed as well.
        std::unique_ptr<velmar::PathObject> path(velmar::BuildSpiral(settings));
        // One starting node and three more for each quarter turn: 13 nodes give (13 - 1) / 3 = 4
        // quarters.
        state.counters["quarters"] = (path->CountNodes() - 1) / 3;
    }
}

void ArchimedeanSpiral1000mmGrowth1mm(benchmark::State& state) {
    Spiral(state, velmar::SpiralArchimedean, 1.0);
}
void LogarithmicSpiral1000mmFactor101(benchmark::State& state) {
    Spiral(state, velmar::SpiralLogarithmic, 1.01);
}

BENCHMARK(ArchimedeanSpiral1000mmGrowth1mm)->Unit(benchmark::kMillisecond);
BENCHMARK(LogarithmicSpiral1000mmFactor101)->Unit(benchmark::kMillisecond);

} // namespace
