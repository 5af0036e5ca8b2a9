// Building long paths node by node: appending must stay linear in the number of nodes.
#include "model/PathObject.h"

#include <benchmark/benchmark.h>

namespace {

void PathAppend(benchmark::State& state) {
    const auto nodes = static_cast<velmar::u32>(state.range(0));
    for (auto _ : state) {
        velmar::PathObject path;
        path.MoveTo(0, 0);
        for (velmar::u32 i = 1; i < nodes; ++i)
            path.LineTo(i, i & 7);
        benchmark::DoNotOptimize(path.Points().Data());
        benchmark::DoNotOptimize(path.Types().Data());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(PathAppend)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
