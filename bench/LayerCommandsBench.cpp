// The layer operations on the generated drawing of 100 000 paths in eight layers: moving half of
// it to another layer (each one step of the history), and taking that back.
#include "support/BenchMain.h"
#include "support/LargeDrawing.h"

#include "editing/LayerCommands.h"
#include "editing/MoveToLayer.h"
#include "model/History.h"
#include "model/Selection.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace velmar {
namespace {

// range(0) paths, flat, in eight layers; the first layers' objects selected up to count.
std::unique_ptr<Document> EightLayers(u32 paths) {
    auto document = std::make_unique<Document>();
    bench::LargeDrawingShape shape;
    shape.paths = paths;
    shape.layers = 8;
    shape.pathsPerGroup = 0;
    bench::BuildLargeDrawing(*document, shape);
    return document;
}

void SelectFirst(Document& document, u32 count) {
    Deselect(document, nullptr);
    for (u32 l = 0; l < document.LayerCount() && document.Selection.Count() < count; ++l) {
        const Layer* layer = document.LayerAt(l);
        for (u32 i = 0; i < layer->ChildCount() && document.Selection.Count() < count; ++i)
            AppendToSelection(document, layer->ChildAt(i));
    }
}

// range(1) selected objects of range(0) go to the top layer.
void BM_MoveSelectionToLayer(benchmark::State& state) {
    auto document = EightLayers(static_cast<u32>(state.range(0)));
    SelectFirst(*document, static_cast<u32>(state.range(1)));
    for (auto _ : state) {
        MoveSelectionToLayer(*document, document->LayerCount() - 1);
        state.PauseTiming();
        document->GetHistory().Undo();
        state.ResumeTiming();
    }
    state.counters["moved"] = static_cast<double>(document->Selection.Count());
}
BENCHMARK(BM_MoveSelectionToLayer)->Args({10000, 5000})->Args({100000, 50000})->Unit(benchmark::kMillisecond);

void BM_UndoMoveToLayer(benchmark::State& state) {
    auto document = EightLayers(static_cast<u32>(state.range(0)));
    SelectFirst(*document, static_cast<u32>(state.range(1)));
    MoveSelectionToLayer(*document, document->LayerCount() - 1);
    for (auto _ : state) {
        document->GetHistory().Undo();
        state.PauseTiming();
        document->GetHistory().Redo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoMoveToLayer)->Args({10000, 5000})->Args({100000, 50000})->Unit(benchmark::kMillisecond);

// Hiding and showing a layer, renaming it and adding one, on a drawing of range(0) layers: each a
// step that records how every layer looks.
void BM_LayerStepsAmongMany(benchmark::State& state) {
    Document document;
    for (int64_t i = 0; i < state.range(0); ++i) {
        document.NewLayer("E", "EVP");
        bench::FillLayer(document, 1);
    }
    for (auto _ : state) {
        SetLayerHidden(document, 0, true);
        SetLayerHidden(document, 0, false);
        RenameLayer(document, 1, "Umbenannt");
        AddLayerAbove(document, "");
        state.PauseTiming();
        for (int undo = 0; undo < 4; ++undo)
            document.GetHistory().Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LayerStepsAmongMany)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
