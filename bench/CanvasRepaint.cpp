// A full repaint of a generated drawing of 1 000 000, 100 000 (or 5 000) paths into a 1920×1080 canvas image,
// smooth (the default display) and in whole pixels.
#include "support/LargeDrawing.h"

#include "app/canvas/PaintCanvas.h"
#include "app/canvas/View.h"
#include "app/canvas/ViewExtent.h"
#include "platform/DeviceContext.h"
#include "qt/paint/ImageDevice.h"

#include <benchmark/benchmark.h>

namespace velmar {
namespace {

void BM_RepaintLargeDrawing(benchmark::State& state) {
    Document document;
    bench::LargeDrawingShape shape;
    shape.paths = static_cast<u32>(state.range(0));
    bench::BuildLargeDrawing(document, shape);
    document.Display.SmoothDisplay = state.range(1) != 0;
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
BENCHMARK(BM_RepaintLargeDrawing)
    ->ArgNames({"paths", "smooth"})
    ->Args({1000000, 1})
    ->Args({1000000, 0})
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->Args({5000, 1})
    ->Args({5000, 0})
    ->MeasureProcessCPUTime() // the CPU column: the work of every thread
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_RepaintLargeDrawingConcept(benchmark::State& state) {
    Document document;
    bench::BuildLargeDrawing(document, bench::LargeDrawingShape{});
    document.SetConceptMode(true);
    document.Display.SmoothDisplay = state.range(0) != 0;
    platform::ImageDevice device(1920, 1080);
    for (auto _ : state) {
        PaintCanvas(document, device.Begin(), 1920, 1080);
        device.End();
    }
}
BENCHMARK(BM_RepaintLargeDrawingConcept)
    ->ArgName("smooth")
    ->Arg(1)
    ->Arg(0)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// At the largest zoom, with a hatching of 2000 long thinnest lines over the page: most of their
// length runs far outside the canvas.
void BM_RepaintLargeDrawingZoomedIn(benchmark::State& state) {
    Document document;
    bench::BuildLargeDrawing(document, bench::LargeDrawingShape{});
    Layer* hatching = document.NewLayer("Schraffur", "EVP");
    for (int i = 0; i < 2000; ++i) {
        auto* line = new PathObject();
        line->MoveTo(-200 + i * 0.5, 0);
        line->LineTo(400 + i * 0.5, 842);
        line->SetFill(false);
        line->SetPenWidth(0); // the thinnest line at any zoom
        if (i % 3 == 0)
            line->SetDashPattern(0x0203);
        hatching->Insert(line, &document, false, 0, -1, 0);
    }
    SetZoom(document, 60, 960, 540);
    platform::ImageDevice device(1920, 1080);
    for (auto _ : state) {
        PaintCanvas(document, device.Begin(), 1920, 1080);
        device.End();
    }
}
BENCHMARK(BM_RepaintLargeDrawingZoomedIn)->Unit(benchmark::kMillisecond);

// The scrollbars follow every repaint of the window: after a paint they take the drawing's extent
// from it (painted 1), otherwise they walk the drawing (painted 0).
void BM_ScrollBarsOfLargeDrawing(benchmark::State& state) {
    Document document;
    bench::BuildLargeDrawing(document, bench::LargeDrawingShape{});
    platform::ImageDevice device(1920, 1080);
    PaintCanvas(document, device.Begin(), 1920, 1080);
    device.End();
    if (state.range(0) == 0)
        LastPaintedDrawing() = {};
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeScrollBars(document, 1920, 1080));
    LastPaintedDrawing() = {};
}
BENCHMARK(BM_ScrollBarsOfLargeDrawing)->ArgName("painted")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar

namespace velmar {
namespace {

// Takes every drawing call and draws nothing: what walking and mapping the drawing costs.
class NullDeviceContext : public platform::DeviceContext {
public:
    void SelectSolidPen(int, u32) override {}
    void SelectDottedPen(u32) override {}
    void SelectDashPen(int, u32, const int*, int) override {}
    void SelectNullPen() override {}
    void SelectSolidBrush(u32) override {}
    void SelectNullBrush() override {}
    void StrokeTrace(const platform::DevicePoint*, const u8*, std::size_t) override {}
    void FillTrace(const platform::DevicePoint*, const u8*, std::size_t) override {}
    void Line(int, int, int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void SetInvertMode(bool) override {}
};

void BM_WalkLargeDrawingWithoutRaster(benchmark::State& state) {
    Document document;
    bench::BuildLargeDrawing(document, bench::LargeDrawingShape{});
    NullDeviceContext dc;
    PaintCanvas(document, dc, 1920, 1080);
    for (auto _ : state)
        PaintCanvas(document, dc, 1920, 1080);
}
BENCHMARK(BM_WalkLargeDrawingWithoutRaster)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
