// The PNG of a generated drawing of 100 000 or 1 000 000 paths (the 5 000 for the quick run), end
// to end: painting in bands and encoding in strips; the CPU column counts every thread.
#include "support/LargeDrawing.h"

#include "qt/paint/OffscreenPainting.h"
#include "qt/paint/PictureExport.h"

#include <benchmark/benchmark.h>
#include <string>

namespace velmar {
namespace {

void BM_PictureOfLargeDrawing(benchmark::State& state) {
    platform::EnsureOffscreenPainting();
    Document document;
    bench::LargeDrawingShape shape;
    shape.paths = static_cast<u32>(state.range(0));
    bench::BuildLargeDrawing(document, shape);
    document.Display.SmoothDisplay = state.range(1) != 0;
    // The screen's pixels at 100 %, as the pictures had before they took a resolution.
    PictureOptions options;
    options.dpi = PixelsPerPoint * 72;
    std::string png;
    // The first picture builds the text outlines.
    platform::RenderDrawingPicture(document, options, png);
    for (auto _ : state) {
        platform::RenderDrawingPicture(document, options, png);
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_PictureOfLargeDrawing)
    ->ArgNames({"paths", "smooth"})
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->Args({1000000, 1})
    ->Args({5000, 1})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
