// What the user does in the real main window (offscreen) on a large drawing, each step timed until
// the canvas has repainted: select all, clicks, rubber band, handle drag, clipboard, the rotate
// dialog, group and ungroup from the context menu, delete.
#include "app/tools/SelectionHandles.h"
#include "support/BenchMain.h"
#include "support/LargeDrawing.h"

#include "app/Application.h"
#include "app/Startup.h"
#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/commands/CommandId.h"
#include "app/tools/SelectionHandles.h"
#include "app/tools/SmoothDrag.h"
#include "app/tools/Tools.h"
#include "editing/Grouping.h"
#include "editing/ObjectMenu.h"
#include "editing/SelectLayerObjects.h"
#include "editing/SelectionBox.h"
#include "model/Selection.h"
#include "qt/QtMainWindow.h"
#include "qt/QtServices.h"
#include "qt/QtWindowSystem.h"
#include "qt/testing/SyntheticInput.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace velmar {
namespace {

using platform::MouseAction;

// One window for the whole program, with the drawing of the last benchmark loaded.
class Editor {
public:
    Editor() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("XDG_DATA_HOME", "/tmp/velmar-bench-xdg", 1);
        platform::EnsureApplication();
        window_ = std::make_unique<platform::QtMainWindow>();
        platform::InstallQtServices(*window_);
        window_->show();
        StartEditor(*window_, {});
        Settle();
    }
    // Closes before the application object, which was made first, goes.
    ~Editor() {
        SetMainWindow(nullptr);
        platform::UninstallQtServices();
        TheDocument().Reset();
    }

    Document& Doc() { return TheDocument(); }
    platform::QtCanvas& Canvas() { return window_->CanvasWidget(); }

    // Layers of paths in groups of pathsPerGroup, or flat (0), so that select all lists every path.
    void Load(u32 paths, u32 pathsPerGroup) {
        Doc().Reset();
        Doc().View = DocumentView::Initial();
        bench::LargeDrawingShape shape;
        shape.paths = paths;
        shape.pathsPerGroup = pathsPerGroup;
        bench::BuildLargeDrawing(Doc(), shape);
        InvalidateCanvas(true);
        Settle();
    }

    // The pending events delivered and the canvas painted.
    void Settle() {
        platform::ProcessPendingEvents();
        Canvas().RenderNow();
    }

    void SelectAll() {
        SelectLayerObjects(Doc());
        InvalidateCanvas(true);
        Settle();
    }
    void SelectNone() {
        Deselect(Doc(), nullptr);
        InvalidateCanvas(true);
        Settle();
    }

    void Click(PixelPoint at, bool shift = false) {
        platform::SendCanvasMouse(Canvas(), MouseAction::Press, at.x, at.y, shift);
        platform::SendCanvasMouse(Canvas(), MouseAction::Release, at.x, at.y, shift);
    }
    void Drag(PixelPoint from, PixelPoint to) {
        platform::SendCanvasMouse(Canvas(), MouseAction::Press, from.x, from.y);
        for (int step = 1; step <= 4; ++step)
            platform::SendCanvasMouse(Canvas(), MouseAction::Move, from.x + (to.x - from.x) * step / 4,
                                      from.y + (to.y - from.y) * step / 4);
        platform::SendCanvasMouse(Canvas(), MouseAction::Release, to.x, to.y);
    }
    // On a selected object, so that the menu keeps the selection.
    void ObjectMenu(int entry) {
        platform::AnswerNextPopup(entry);
        const PixelPoint at = ObjectPixel();
        platform::SendCanvasMouse(Canvas(), MouseAction::RightClick, at.x, at.y);
    }

    // A path of a layer in the middle of the drawing, not in a group; null if there is none.
    PathObject* MiddlePath() {
        Layer* layer = Doc().LayerAt(Doc().LayerCount() / 2);
        for (u32 i = layer->ChildCount() / 2; i < layer->ChildCount(); ++i)
            if (layer->ChildAt(i)->Kind() == ObjectKind::Path)
                return static_cast<PathObject*>(layer->ChildAt(i));
        return nullptr;
    }
    // The pixel of the first node of that path.
    PixelPoint ObjectPixel() {
        const PathObject* path = MiddlePath();
        return path ? DocumentToPixel(Doc(), path->GetNode(0)) : PixelPoint{0, 0};
    }

private:
    std::unique_ptr<platform::QtMainWindow> window_;
};

Editor& TheEditor() {
    return bench::LastingInstance<Editor>();
}

// The drawing of a benchmark: range(0) paths in groups of range(1).
void Load(Editor& editor, const benchmark::State& state) {
    editor.Load(static_cast<u32>(state.range(0)), static_cast<u32>(state.range(1)));
}

void BM_SelectAll(benchmark::State& state) {
    Editor& editor = TheEditor();
    Load(editor, state);
    for (auto _ : state) {
        state.PauseTiming();
        editor.SelectNone();
        state.ResumeTiming();
        editor.SelectAll();
    }
    state.counters["selected"] = editor.Doc().Selection.Count();
}

void BM_ClickObject(benchmark::State& state) {
    Editor& editor = TheEditor();
    Load(editor, state);
    const PixelPoint at = editor.ObjectPixel();
    for (auto _ : state) {
        state.PauseTiming();
        editor.SelectNone();
        state.ResumeTiming();
        editor.Click(at);
        editor.Settle();
    }
    state.counters["selected"] = editor.Doc().Selection.Count();
}

// Shift-click on an object while everything is selected: it leaves the selection, or comes back.
void BM_ShiftClickInFullSelection(benchmark::State& state) {
    Editor& editor = TheEditor();
    Load(editor, state);
    const PixelPoint at = editor.ObjectPixel();
    editor.SelectAll();
    for (auto _ : state) {
        editor.Click(at, true);
        editor.Settle();
    }
}

void BM_RubberBandAll(benchmark::State& state) {
    Editor& editor = TheEditor();
    Load(editor, state);
    const PixelPoint from = DocumentToPixel(editor.Doc(), {-50, 900});
    const PixelPoint to = DocumentToPixel(editor.Doc(), {650, -50});
    for (auto _ : state) {
        state.PauseTiming();
        editor.SelectNone();
        state.ResumeTiming();
        editor.Drag(from, to);
        editor.Settle();
    }
    state.counters["selected"] = editor.Doc().Selection.Count();
}

// The bottom-right handle of the whole selection dragged out by a few pixels and back again.
void BM_CornerHandleDrag(benchmark::State& state) {
    Editor& editor = TheEditor();
    Load(editor, state);
    editor.SelectAll();
    int direction = 1;
    for (auto _ : state) {
        const Rect& box = editor.Doc().Tool.SelectionBox;
        const PixelPoint corner = DocumentToPixel(editor.Doc(), {box.right, box.bottom});
        editor.Drag(corner, {corner.x + 20 * direction, corner.y + 20 * direction});
        editor.Settle();
        direction = -direction;
    }
}

// One step of such a drag, the selection held at its handle: the preview moves by a few pixels.
void BM_HandleDragStep(benchmark::State& state) {
    Editor& editor = TheEditor();
    Load(editor, state);
    editor.SelectAll();
    const Rect& box = editor.Doc().Tool.SelectionBox;
    const PixelPoint corner = DocumentToPixel(editor.Doc(), {box.right, box.bottom});
    platform::SendCanvasMouse(editor.Canvas(), MouseAction::Press, corner.x, corner.y);
    int offset = 0;
    for (auto _ : state) {
        offset = offset == 20 ? 10 : 20;
        platform::SendCanvasMouse(editor.Canvas(), MouseAction::Move, corner.x + offset, corner.y + offset);
        editor.Settle();
    }
    platform::SendCanvasMouse(editor.Canvas(), MouseAction::Release, corner.x + offset, corner.y + offset);
}

// One step of a node drag with the node tool: the grabbed node of one path moves by a few pixels.
void BM_NodeDragStep(benchmark::State& state) {
    Editor& editor = TheEditor();
    Load(editor, state);
    PathObject* path = editor.MiddlePath();
    const PixelPoint node = editor.ObjectPixel();
    AddToSelection(editor.Doc(), path, false);
    SetTool(editor.Doc(), ToolNode);
    editor.Settle();
    platform::SendCanvasMouse(editor.Canvas(), MouseAction::Press, node.x, node.y);
    platform::SendCanvasMouse(editor.Canvas(), MouseAction::Move, node.x + 5, node.y + 5);
    editor.Settle();
    int offset = 0;
    for (auto _ : state) {
        offset = offset == 20 ? 10 : 20;
        platform::SendCanvasMouse(editor.Canvas(), MouseAction::Move, node.x + offset, node.y + offset);
        editor.Settle();
    }
    platform::SendCanvasMouse(editor.Canvas(), MouseAction::Release, node.x + offset, node.y + offset);
    SetTool(editor.Doc(), ToolSelect);
    // 1 when the node followed the drag.
    state.counters["moved"] = DocumentToPixel(editor.Doc(), path->GetNode(0)).x == node.x + offset;
}

// One step of a move by the centre handle with smoothing on: the selection drawn antialiased over
// the backdrop, or (above the step budget) inverted outlines. range(0) paths, range(1) selected:
// 1 (a path in the middle) or 0 (all). The step counter "smooth" is 1 while the feedback stayed smooth.
void BM_SmoothMoveStep(benchmark::State& state) {
    Editor& editor = TheEditor();
    editor.Load(static_cast<u32>(state.range(0)), 0);
    editor.Doc().Display.SmoothDisplay = 1;
    if (state.range(1) == 1) {
        AddToSelection(editor.Doc(), editor.MiddlePath(), false);
        InvalidateCanvas(true);
        editor.Settle();
    } else {
        editor.SelectAll();
    }
    UpdateSelectionBox(editor.Doc());
    const Rect& box = editor.Doc().Tool.SelectionBox;
    const PixelPoint centre = DocumentToPixel(editor.Doc(), box.Centre());
    platform::SendCanvasMouse(editor.Canvas(), MouseAction::Press, centre.x, centre.y);
    platform::SendCanvasMouse(editor.Canvas(), MouseAction::Move, centre.x + 5, centre.y + 5);
    editor.Settle();
    int offset = 0;
    for (auto _ : state) {
        offset = offset == 20 ? 10 : 20;
        platform::SendCanvasMouse(editor.Canvas(), MouseAction::Move, centre.x + offset, centre.y + offset);
        editor.Settle();
    }
    state.counters["smooth"] = SmoothDragWanted(editor.Doc());
    platform::SendCanvasMouse(editor.Canvas(), MouseAction::Release, centre.x + offset, centre.y + offset);
    editor.Doc().Display.SmoothDisplay = 0;
}

// One step of the path tool's rubber line, which follows the pointer after a segment's first press.
void BM_RubberLineStep(benchmark::State& state) {
    Editor& editor = TheEditor();
    Load(editor, state);
    SetTool(editor.Doc(), ToolPath);
    const PixelPoint start = editor.ObjectPixel();
    editor.Click(start);
    platform::SendCanvasMouse(editor.Canvas(), MouseAction::Move, start.x + 5, start.y + 5);
    editor.Settle();
    int offset = 0;
    for (auto _ : state) {
        offset = offset == 60 ? 30 : 60;
        platform::SendCanvasMouse(editor.Canvas(), MouseAction::Move, start.x + offset, start.y - offset / 2);
        editor.Settle();
    }
    editor.Click({start.x + offset, start.y - offset / 2});
    SetTool(editor.Doc(), ToolSelect);
}

void BM_Copy(benchmark::State& state) {
    Editor& editor = TheEditor();
    Load(editor, state);
    editor.SelectAll();
    for (auto _ : state) {
        OnWindowCommand(ToInt(CommandId::Copy));
        editor.Settle();
    }
}

// The pasted copy is deleted again outside the measurement.
void BM_Paste(benchmark::State& state) {
    Editor& editor = TheEditor();
    Load(editor, state);
    editor.SelectAll();
    OnWindowCommand(ToInt(CommandId::Copy));
    for (auto _ : state) {
        OnWindowCommand(ToInt(CommandId::Paste));
        editor.Settle();
        state.PauseTiming();
        OnWindowCommand(ToInt(CommandId::Delete));
        editor.Settle();
        state.ResumeTiming();
    }
}

void BM_RotateDialog(benchmark::State& state) {
    Editor& editor = TheEditor();
    Load(editor, state);
    editor.SelectAll();
    for (auto _ : state) {
        platform::AnswerNextDialog([](platform::DialogControls& controls) { controls.SetText(1046, "90"); });
        OnWindowCommand(ToInt(CommandId::Rotate));
        editor.Settle();
    }
}

void BM_GroupFromMenu(benchmark::State& state) {
    Editor& editor = TheEditor();
    Load(editor, state);
    for (auto _ : state) {
        state.PauseTiming();
        editor.SelectAll();
        state.ResumeTiming();
        editor.ObjectMenu(ObjectMenuGroup);
        editor.Settle();
        state.PauseTiming();
        UngroupSelection(editor.Doc());
        state.ResumeTiming();
    }
}

void BM_UngroupFromMenu(benchmark::State& state) {
    Editor& editor = TheEditor();
    Load(editor, state);
    for (auto _ : state) {
        state.PauseTiming();
        editor.SelectAll();
        GroupSelection(editor.Doc());
        editor.Settle();
        state.ResumeTiming();
        editor.ObjectMenu(ObjectMenuUngroup);
        editor.Settle();
    }
}

void BM_DeleteAll(benchmark::State& state) {
    Editor& editor = TheEditor();
    for (auto _ : state) {
        state.PauseTiming();
        Load(editor, state);
        editor.SelectAll();
        state.ResumeTiming();
        OnWindowCommand(ToInt(CommandId::Delete));
        editor.Settle();
    }
}

#define WINDOW_BENCHMARK(name)                                                                               \
    BENCHMARK(name)->Args({30000, 0})->Args({100000, 0})->Args({100000, 40})->Unit(benchmark::kMillisecond)
WINDOW_BENCHMARK(BM_SelectAll);
WINDOW_BENCHMARK(BM_ClickObject);
WINDOW_BENCHMARK(BM_ShiftClickInFullSelection);
WINDOW_BENCHMARK(BM_RubberBandAll);
WINDOW_BENCHMARK(BM_CornerHandleDrag);
WINDOW_BENCHMARK(BM_HandleDragStep);
WINDOW_BENCHMARK(BM_NodeDragStep);
BENCHMARK(BM_SmoothMoveStep)->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kMillisecond);
WINDOW_BENCHMARK(BM_RubberLineStep);
WINDOW_BENCHMARK(BM_Copy);
WINDOW_BENCHMARK(BM_Paste);
WINDOW_BENCHMARK(BM_RotateDialog);
WINDOW_BENCHMARK(BM_GroupFromMenu);
WINDOW_BENCHMARK(BM_UngroupFromMenu);
WINDOW_BENCHMARK(BM_DeleteAll);

} // namespace
} // namespace velmar
