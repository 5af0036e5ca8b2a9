// The layers dock in the real main window (offscreen): hiding and showing a layer of the generated
// 100 000-path drawing until the canvas has repainted, beside a plain repaint of the same drawing;
// and a drawing of many layers listed and painted in the dock.
#include "support/BenchMain.h"
#include "support/LargeDrawing.h"

#include "app/Application.h"
#include "app/Startup.h"
#include "app/canvas/View.h"
#include "app/panel/LayersPanel.h"
#include "qt/QtMainWindow.h"
#include "qt/QtServices.h"
#include "qt/QtWindowSystem.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace velmar {
namespace {

class Editor {
public:
    Editor() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("XDG_DATA_HOME", "/tmp/velmar-bench-xdg", 1);
        setenv("XDG_CONFIG_HOME", "/tmp/velmar-bench-config", 1);
        platform::EnsureApplication();
        window_ = std::make_unique<platform::QtMainWindow>();
        platform::InstallQtServices(*window_);
        window_->resize(1366, 768);
        window_->show();
        StartEditor(*window_, {});
        Settle();
    }
    ~Editor() {
        SetMainWindow(nullptr);
        platform::UninstallQtServices();
        TheDocument().Reset();
    }

    Document& Doc() { return TheDocument(); }
    LayersPanel& Panel() { return *TheLayersPanel(); }

    void LoadSheet(u32 paths) {
        Doc().Reset();
        Doc().View = DocumentView::Initial();
        bench::LargeDrawingShape shape;
        shape.paths = paths;
        shape.layers = 8;
        bench::BuildLargeDrawing(Doc(), shape);
        RefreshLayersPanel();
        InvalidateCanvas(true);
        Settle();
    }
    void LoadManyLayers(u32 layers) {
        Doc().Reset();
        for (u32 i = 0; i < layers; ++i) {
            Doc().NewLayer("Ebene", "EVP");
            bench::FillLayer(Doc(), 1);
        }
    }

    // The pending events delivered (the dock paints then) and the canvas painted.
    void Settle() {
        platform::ProcessPendingEvents();
        window_->CanvasWidget().RenderNow();
    }

private:
    std::unique_ptr<platform::QtMainWindow> window_;
};

Editor& TheEditor() {
    return bench::LastingInstance<Editor>();
}

// What hiding a layer may cost: the whole canvas painted again.
void BM_RepaintSheet(benchmark::State& state) {
    Editor& editor = TheEditor();
    editor.LoadSheet(static_cast<u32>(state.range(0)));
    for (auto _ : state) {
        InvalidateCanvas(true);
        editor.Settle();
    }
}
BENCHMARK(BM_RepaintSheet)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on the eye of the second row, by turns hiding and showing its layer, until painted.
void BM_HideOrShowLayer(benchmark::State& state) {
    Editor& editor = TheEditor();
    editor.LoadSheet(static_cast<u32>(state.range(0)));
    for (auto _ : state) {
        editor.Panel().OnToggleHidden(1);
        editor.Settle();
    }
}
BENCHMARK(BM_HideOrShowLayer)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A drawing of range(0) layers read into the list and the dock painted, as after opening it.
void BM_ListManyLayers(benchmark::State& state) {
    Editor& editor = TheEditor();
    editor.LoadManyLayers(static_cast<u32>(state.range(0)));
    for (auto _ : state) {
        RefreshLayersPanel();
        editor.Settle();
        // One more layer, so that the next refresh reads a new row count as an open does.
        state.PauseTiming();
        editor.Doc().NewLayer("Ebene", "EVP");
        bench::FillLayer(editor.Doc(), 1);
        state.ResumeTiming();
    }
    state.counters["rows"] = editor.Panel().RowCount();
}
BENCHMARK(BM_ListManyLayers)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace velmar
