// A full repaint of a generated 100 000-path drawing into a 1920×1080 canvas image.
#include "LargeDrawing.h"

#include "app/PaintCanvas.h"
#include "platform/qt/ImageDevice.h"

#include <benchmark/benchmark.h>

namespace velmar {
namespace {

void BM_RepaintLargeDrawing(benchmark::State& state) {
    Document document;
    bench::BuildLargeDrawing(document, bench::LargeDrawingShape{});
    platform::ImageDevice device(1920, 1080);
    // The first paint builds the text outlines; repaints measure the drawing alone.
    PaintCanvas(document, device.Begin(), 1920, 1080);
    device.End();
    for (auto _ : state) {
        PaintCanvas(document, device.Begin(), 1920, 1080);
        device.End();
    }
    state.counters["objects"] = document.CountObjects();
}
BENCHMARK(BM_RepaintLargeDrawing)->Unit(benchmark::kMillisecond);

void BM_RepaintLargeDrawingConcept(benchmark::State& state) {
    Document document;
    bench::BuildLargeDrawing(document, bench::LargeDrawingShape{});
    document.SetConceptMode(true);
    platform::ImageDevice device(1920, 1080);
    for (auto _ : state) {
        PaintCanvas(document, device.Begin(), 1920, 1080);
        device.End();
    }
}
BENCHMARK(BM_RepaintLargeDrawingConcept)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
