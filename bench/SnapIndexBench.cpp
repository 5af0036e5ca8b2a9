// Object snapping on the generated drawings: building the index of snap points against reading
// the same drawing from its native text (the index should cost a small part of an open), and one
// pointer move's search for its snap point at the default zoom.
#include "core/Rect.h"
#include "model/Document.h"
#include "nativeformat/NativeReader.h"
#include "snapping/SnapIndex.h"
#include "support/LargeDrawing.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace velmar {
namespace {

// The drawing, its text and its index, made once per size.
struct Drawing {
    String text;
    std::unique_ptr<Document> document = std::make_unique<Document>();
    SnapIndex index;
};

Drawing& CachedDrawing(u32 paths) {
    static std::map<u32, Drawing> drawings;
    auto found = drawings.find(paths);
    if (found == drawings.end()) {
        bench::LargeDrawingShape shape;
        shape.paths = paths;
        found = drawings.try_emplace(paths).first;
        Drawing& drawing = found->second;
        drawing.text = bench::LargeDrawingText(shape);
        LoadNativeText(*drawing.document, drawing.text.View());
        drawing.index.Build(*drawing.document);
    }
    return found->second;
}

void BM_OpenFromText(benchmark::State& state) {
    const Drawing& drawing = CachedDrawing(static_cast<u32>(state.range(0)));
    for (auto _ : state) {
        auto document = std::make_unique<Document>();
        LoadNativeText(*document, drawing.text.View());
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}

void BM_BuildSnapIndex(benchmark::State& state) {
    Drawing& drawing = CachedDrawing(static_cast<u32>(state.range(0)));
    for (auto _ : state) {
        SnapIndex index;
        index.Build(*drawing.document);
        benchmark::DoNotOptimize(index.RecordCount());
        state.PauseTiming();
        index = SnapIndex();
        state.ResumeTiming();
    }
}

// Pointer positions over the page, at the default zoom of 50 % (5 pixels are 5.67 points).
void BM_SnapQuery(benchmark::State& state) {
    Drawing& drawing = CachedDrawing(static_cast<u32>(state.range(0)));
    constexpr double kPixelsPerPoint = 1.763884097222222 * 0.5;
    bench::DrawingRandom random(7);
    u64 snapped = 0;
    for (auto _ : state) {
        const SnapQuery query{{random.Coordinate(550), random.Coordinate(800)},
                              5 / kPixelsPerPoint,
                              0.5 / kPixelsPerPoint,
                              nullptr};
        snapped += drawing.index.Find(*drawing.document, query).has_value();
    }
    state.counters["snapped"] = static_cast<double>(snapped) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_OpenFromText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSnapIndex)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmar
