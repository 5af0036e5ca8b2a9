// The history on the generated 100 000-path drawing: recording, undo and redo of moving one object,
// and undo of rotating every path; the bytes a step holds.
#include "editing/SelectLayerObjects.h"
#include "model/Document.h"
#include "model/History.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "support/LargeDrawing.h"
#include "transforms/TransformSelection.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace velmar {
namespace {

// Times the history through TransformSelection, which records the step, and History, which undoes
// and redoes it. The setups clear the history after building the drawing, so the byte counters
// cover the transforms alone. The undo and redo benchmarks record one step up front and then
// alternate Undo and Redo, which brings every round back to the same state. They read the clock
// themselves, because the framework's own time covers both halves together.
Matrix Shift(double dx, double dy) {
    Matrix m;
    m.PreTranslate(dx, dy);
    return m;
}

// The angle is converted to radians first; Turn(30) gives about {0.866, 0.5, -0.5, 0.866, 0, 0}.
Matrix Turn(double degrees) {
    const double r = degrees * 3.141592653589793 / 180;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
}

// The generated drawing with its last path that stands alone in the middle layer selected.
std::unique_ptr<Document> DrawingWithOneSelected() {
    auto document = std::make_unique<Document>();
    bench::BuildLargeDrawing(*document, {});
    Layer* layer = document->LayerAt(document->LayerCount() / 2);
    // The test reads the index before lowering it, so the unsigned counter runs from the last
    // child down to 0 and an empty layer skips the loop.
    for (u32 i = layer->ChildCount(); i-- > 0;) {
        if (layer->ChildAt(i)->Kind() == ObjectKind::Path) {
            AddToSelection(*document, layer->ChildAt(i), false);
            break;
        }
    }
    document->GetHistory().Clear();
    return document;
}

// Moving the one selected object: the step it records (copy of its content, the changed run of
// the layer's children).
void BM_RecordMoveOfOneObject(benchmark::State& state) {
    auto document = DrawingWithOneSelected();
    History& history = document->GetHistory();
    for (auto _ : state) {
        // Nothing is undone here, so each round moves the object one unit further and records
        // against a history that already holds the earlier moves.
        TransformSelection(*document, Shift(1, 0));
        benchmark::DoNotOptimize(history.UndoCount());
    }
    // The average over the recorded steps: 600 bytes held by 3 steps give 200. The cast comes
    // before the division and keeps the fraction.
    state.counters["step_bytes"] = static_cast<double>(history.HeldBytes()) / history.UndoCount();
    state.counters["object_bytes"] = static_cast<double>(document->Selection[0]->HeldBytes());
}
BENCHMARK(BM_RecordMoveOfOneObject)->Unit(benchmark::kMicrosecond);

void BM_UndoRedoMoveOfOneObject(benchmark::State& state) {
    auto document = DrawingWithOneSelected();
    History& history = document->GetHistory();
    // This step has to exist before the loop, whose first action is to undo it.
    TransformSelection(*document, Shift(1, 0));
    double undoSeconds = 0;
    double redoSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        history.Undo();
        const auto middle = std::chrono::steady_clock::now();
        history.Redo();
        const auto end = std::chrono::steady_clock::now();
        undoSeconds += std::chrono::duration<double>(middle - start).count();
        redoSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double rounds = static_cast<double>(state.iterations());
    // Mean per round in microseconds: 0.002 s summed over 100 rounds gives 20.
    state.counters["undo_us"] = undoSeconds / rounds * 1e6;
    state.counters["redo_us"] = redoSeconds / rounds * 1e6;
    state.counters["step_bytes"] = static_cast<double>(history.HeldBytes());
}
BENCHMARK(BM_UndoRedoMoveOfOneObject)->Unit(benchmark::kMicrosecond);

// Select all, rotate every path (the step), then undo and redo of that step.
void BM_UndoRedoRotateOfEveryPath(benchmark::State& state) {
    auto document = std::make_unique<Document>();
    bench::BuildLargeDrawing(*document, {});
    SelectLayerObjects(*document);
    History& history = document->GetHistory();
    history.Clear();
    const auto start = std::chrono::steady_clock::now();
    // Runs once, outside the loop, so record_ms is a single measurement while undo_ms and redo_ms
    // are means over the rounds.
    TransformSelection(*document, Turn(30));
    const double recordSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double undoSeconds = 0;
    double redoSeconds = 0;
    for (auto _ : state) {
        const auto before = std::chrono::steady_clock::now();
        history.Undo();
        const auto middle = std::chrono::steady_clock::now();
        history.Redo();
        const auto end = std::chrono::steady_clock::now();
        undoSeconds += std::chrono::duration<double>(middle - before).count();
        redoSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["record_ms"] = recordSeconds * 1e3;
    state.counters["undo_ms"] = undoSeconds / rounds * 1e3;
    state.counters["redo_ms"] = redoSeconds / rounds * 1e3;
    // Here a megabyte is 1 << 20, or 1048576 bytes.
    state.counters["step_MB"] = static_cast<double>(history.HeldBytes()) / (1 << 20);
}
// The fixed count keeps the framework from choosing its own number of rounds: five undo and redo
// pairs over the whole selection.
BENCHMARK(BM_UndoRedoRotateOfEveryPath)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace velmar
