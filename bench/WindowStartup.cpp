// From nothing to the first painted main window (offscreen), with the example drawing opened.
#include "app/Application.h"
#include "app/Startup.h"
#include "model/Document.h"
#include "qt/QtMainWindow.h"
#include "qt/QtServices.h"
#include "qt/QtWindowSystem.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace velmar {
namespace {

// Times a whole editor session per pass: a new main window is set up, the example drawing opened
// and the canvas picture fetched, then everything is taken down again, which counts towards the
// measured time too.
void BM_StartupToFirstPaint(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_DATA_HOME", "/tmp/velmar-bench-xdg", 1);
    platform::EnsureApplication();
    const std::string example = VELMAR_SOURCE_DIR "/examples/isobox.velMar";
    for (auto _ : state) {
        platform::QtMainWindow window;
        platform::InstallQtServices(window);
        window.show();
        StartEditor(window, {example});
        platform::ProcessPendingEvents();
        benchmark::DoNotOptimize(window.CanvasWidget().Picture().constBits());
        // The window dies at the end of each pass, so it is unhooked first; the emptied document
        // lets the next pass start afresh.
        SetMainWindow(nullptr);
        platform::UninstallQtServices();
        TheDocument().Reset();
    }
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
