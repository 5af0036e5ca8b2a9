// The properties panel follows every selection change: selecting and deselecting on a large
// drawing with the panel shown, and selecting one path of many nodes, whose coordinates the
// panel writes out. Each step is timed until the panel has repainted; the canvas is not painted.
#include "app/Editor.h"
#include "support/BenchMain.h"
#include "support/LargeDrawing.h"

#include "app/Application.h"
#include "app/Startup.h"
#include "app/panel/PropertiesPanel.h"
#include "editing/SelectLayerObjects.h"
#include "model/Selection.h"
#include "qt/QtMainWindow.h"
#include "qt/QtServices.h"
#include "qt/QtWindowSystem.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace velmar {
namespace {

class PanelEditor {
public:
    PanelEditor() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("XDG_DATA_HOME", "/tmp/velmar-bench-xdg", 1);
        platform::EnsureApplication();
        window_ = std::make_unique<platform::QtMainWindow>();
        platform::InstallQtServices(*window_);
        window_->show();
        StartEditor(*window_, {});
        platform::ProcessPendingEvents();
    }
    ~PanelEditor() {
        SetMainWindow(nullptr);
        platform::UninstallQtServices();
        TheDocument().Reset();
    }

    Document& Doc() { return TheDocument(); }

    void LoadPaths(u32 paths) {
        Doc().Reset();
        bench::LargeDrawingShape shape;
        shape.paths = paths;
        shape.pathsPerGroup = 0;
        bench::BuildLargeDrawing(Doc(), shape);
        platform::ProcessPendingEvents();
    }
    // One path of the given number of nodes in a drawing of its own.
    PathObject* LoadLongPath(u32 nodes) {
        Doc().Reset();
        auto* path = new PathObject;
        path->MoveTo(0, 0);
        for (u32 i = 1; i < nodes; ++i)
            path->LineTo(i % 500, i / 500.0);
        Doc().AddObject(path);
        Deselect(Doc(), nullptr);
        platform::ProcessPendingEvents();
        return path;
    }
    // A path in the middle of the drawing.
    GraphicObject* MiddleObject() {
        Layer* layer = Doc().LayerAt(Doc().LayerCount() / 2);
        return layer->ChildAt(layer->ChildCount() / 2);
    }

private:
    std::unique_ptr<platform::QtMainWindow> window_;
};

PanelEditor& ThePanelEditor() {
    return bench::LastingInstance<PanelEditor>();
}

// Selects one object of the drawing, then deselects it again; both steps are timed.
void BM_SelectAndDeselectOne(benchmark::State& state) {
    PanelEditor& editor = ThePanelEditor();
    editor.LoadPaths(static_cast<u32>(state.range(0)));
    GraphicObject* object = editor.MiddleObject();
    for (auto _ : state) {
        AddToSelection(editor.Doc(), object, false);
        platform::ProcessPendingEvents();
        Deselect(editor.Doc(), nullptr);
        platform::ProcessPendingEvents();
    }
    state.counters["panel shown"] = TheEditor().Windows.Properties->Window().IsShown();
}

// Deselects a selection of every object of the drawing.
void BM_DeselectAll(benchmark::State& state) {
    PanelEditor& editor = ThePanelEditor();
    editor.LoadPaths(static_cast<u32>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        SelectLayerObjects(editor.Doc());
        platform::ProcessPendingEvents();
        state.ResumeTiming();
        Deselect(editor.Doc(), nullptr);
        platform::ProcessPendingEvents();
    }
}

// Selects the one path of range(0) nodes: the coordinates page gets all of them.
void BM_SelectLongPath(benchmark::State& state) {
    PanelEditor& editor = ThePanelEditor();
    PathObject* path = editor.LoadLongPath(static_cast<u32>(state.range(0)));
    for (auto _ : state) {
        AddToSelection(editor.Doc(), path, false);
        platform::ProcessPendingEvents();
        state.PauseTiming();
        Deselect(editor.Doc(), nullptr);
        platform::ProcessPendingEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_SelectAndDeselectOne)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeselectAll)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectLongPath)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
