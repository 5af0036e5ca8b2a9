// Opening and showing a drawing of many one-word texts: read, first paint and bounds, with the
// memory the texts hold afterwards. Run one size per process for clean resident figures, e.g.
// --benchmark_filter=/100000/
#include "app/canvas/PaintCanvas.h"
#include "model/Document.h"
#include "model/Group.h"
#include "nativeformat/NativeReader.h"
#include "qt/paint/ImageDevice.h"
#include "support/LargeDrawing.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace velmar {
namespace {

// Resident bytes of the process now.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1e3; // kilobytes on Linux
}

// What the objects of a drawing hold, its containers included.
u64 HeldBytes(const GraphicObject& object) {
    u64 bytes = object.HeldBytes();
    if (IsContainerKind(object.Kind()))
        for (const GraphicObject* child : static_cast<const Group&>(object).Children())
            bytes += HeldBytes(*child);
    return bytes;
}

void BM_OpenAndShowManyTexts(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const String file = bench::ManyTextsText(count);
    platform::ImageDevice device(1600, 1000);
    std::unique_ptr<Document> document;
    double resident = -1;
    for (auto _ : state) {
        state.PauseTiming();
        document.reset();
        const double before = ResidentMegabytes();
        document = std::make_unique<Document>();
        state.ResumeTiming();
        LoadNativeText(*document, file.View());
        PaintCanvas(*document, device.Begin(), 1600, 1000);
        device.End();
        Rect bounds;
        benchmark::DoNotOptimize(document->GetBounds(bounds, true));
        if (resident < 0) { // the first drawing: later ones reuse the memory freed by the one before
            state.PauseTiming();
            resident = ResidentMegabytes() - before;
            state.ResumeTiming();
        }
    }
    state.counters["texts"] = count;
    state.counters["held_B_per_text"] = static_cast<double>(HeldBytes(*document)) / count;
    state.counters["resident_MB"] = resident; // grown by the first drawing opened
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_OpenAndShowManyTexts)
    ->Arg(10000)
    ->Arg(100000)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
