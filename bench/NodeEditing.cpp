// Node editing timings: "Automatisch reduzieren" over a 200-node run.
#include "model/PathObject.h"
#include "nodes/AutoReduce.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace velmar {
namespace {

// A freehand-like stroke: a smooth arc with a little jitter, every node selected.
void Stroke(PathObject& path, int nodes, double jitter) {
    path.ClearNodes();
    for (int i = 0; i < nodes; ++i) {
        const double t = i / double(nodes - 1);
        const double x = 400 * t + jitter * std::sin(i * 1.7);
        const double y = 150 * std::sin(2.5 * t) + jitter * std::cos(i * 2.3);
        if (i == 0)
            path.MoveTo(x, y);
        else
            path.LineTo(x, y);
    }
    path.SelectNode(-1, false);
}

void BM_AutoReduce200(benchmark::State& state) {
    const double jitter = state.range(0) / 10.0;
    PathObject path;
    FitRandom random;
    for (auto _ : state) {
        state.PauseTiming();
        Stroke(path, 200, jitter);
        random.Reset();
        state.ResumeTiming();
        benchmark::DoNotOptimize(AutoReduce(path, random));
    }
    state.SetLabel("200 nodes, jitter " + std::to_string(jitter));
}
BENCHMARK(BM_AutoReduce200)->Arg(0)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
