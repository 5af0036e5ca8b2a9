// Curve kernel timings: fitting one segment to 50 points, and curve hit tests.
#include "geometry/CurveFit.h"
#include "geometry/SegmentHit.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmar {
namespace {

// 50 points along an arc with a ripple of the given height: a freehand run (small ripple) or one
// that no single curve fits well (large ripple, the slow case: few trials fail early).
std::vector<Point> ReferencePoints(double ripple = 2) {
    std::vector<Point> points;
    for (int i = 0; i < 50; ++i) {
        const double t = i / 49.0;
        points.push_back({100 * t, 40 * std::sin(3 * t) + ripple * std::sin(25 * t)});
    }
    return points;
}

void BM_FitBezier50(benchmark::State& state) {
    const std::vector<Point> reference = ReferencePoints(state.range(0) / 10.0);
    FitRandom random;
    for (auto _ : state) {
        random.Reset();
        benchmark::DoNotOptimize(FitBezier(reference, random));
    }
    state.SetLabel("50 reference points, ripple " + std::to_string(state.range(0) / 10.0));
}
BENCHMARK(BM_FitBezier50)->Arg(0)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_CurveFitError50(benchmark::State& state) {
    const std::vector<Point> reference = ReferencePoints();
    const BezierSegment curve{reference.front(), {30, 60}, {70, 20}, reference.back()};
    for (auto _ : state)
        benchmark::DoNotOptimize(CurveFitError(reference, curve));
}
BENCHMARK(BM_CurveFitError50);

// A point far off the curve walks all chords; a point near the start is found at once.
void BM_HitBezierMiss(benchmark::State& state) {
    const double step = state.range(0) / 100.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(HitBezier({0, 0}, {0, 50}, {50, 50}, {50, 0}, {25, 10}, 0.5, step));
}
BENCHMARK(BM_HitBezierMiss)->Arg(10)->Arg(2);

void BM_HitBezierHit(benchmark::State& state) {
    Point hit;
    double t = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            HitBezier({0, 0}, {0, 50}, {50, 50}, {50, 0}, {25, 37.5}, 0.5, 0.02, &hit, &t));
}
BENCHMARK(BM_HitBezierHit);

} // namespace
} // namespace velmar
