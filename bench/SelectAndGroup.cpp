// Selection operations on a 100 000-object layer: select all and group, ungroup, rubber band,
// arrange every hundredth object, delete the selection.
#include "editing/Arrange.h"
#include "editing/ClickSelect.h"
#include "editing/DeleteFromDocument.h"
#include "editing/Grouping.h"
#include "editing/SelectLayerObjects.h"
#include "model/Document.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "support/LargeDrawing.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace velmar {
namespace {

// The drawing of the previous round is destroyed outside the measurement.
void BM_SelectAllAndGroup(benchmark::State& state) {
    std::unique_ptr<Document> document;
    for (auto _ : state) {
        state.PauseTiming();
        // The new document is made before the assignment deletes the old one, so both exist for a
        // moment. The pointer is declared outside the loop so that this happens while timing is
        // paused.
        document = std::make_unique<Document>();
        bench::FillLayer(*document, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        // Grouping works on the selection, so the selecting has to come first; both steps are
        // timed.
        SelectLayerObjects(*document);
        GroupSelection(*document);
        benchmark::DoNotOptimize(document->Selection.Count());
    }
}
BENCHMARK(BM_SelectAllAndGroup)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Ungrouping uses up the group, so every round builds, selects and groups a new drawing off the
// clock. Nothing is selected again before UngroupSelection, which therefore relies on
// GroupSelection leaving the new group selected.
void BM_Ungroup(benchmark::State& state) {
    std::unique_ptr<Document> document;
    for (auto _ : state) {
        state.PauseTiming();
        document = std::make_unique<Document>();
        bench::FillLayer(*document, static_cast<int>(state.range(0)));
        SelectLayerObjects(*document);
        GroupSelection(*document);
        state.ResumeTiming();
        UngroupSelection(*document);
        benchmark::DoNotOptimize(document->Selection.Count());
    }
}
BENCHMARK(BM_Ungroup)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RubberBandAll(benchmark::State& state) {
    std::unique_ptr<Document> document;
    for (auto _ : state) {
        state.PauseTiming();
        document = std::make_unique<Document>();
        bench::FillLayer(*document, static_cast<int>(state.range(0)));
        // With the identity matrix the corners of the band are drawing coordinates as they stand,
        // whatever the default zoom is.
        document->View.InverseViewMatrix = Matrix::Identity();
        state.ResumeTiming();
        // The band grows by one unit per object, with a margin of 10 on every side: for 100 000
        // objects it runs from (-10, -10) to (100010, 10).
        RubberBandSelect(*document, document->View.InverseViewMatrix, {-10, -10},
                         {static_cast<i32>(state.range(0)) + 10, 10}, 0);
        benchmark::DoNotOptimize(document->Selection.Count());
    }
}
BENCHMARK(BM_RubberBandAll)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every hundredth object selected, then moved to the top (or one place down).
void BM_ArrangeSpreadSelection(benchmark::State& state) {
    std::unique_ptr<Document> document;
    for (auto _ : state) {
        state.PauseTiming();
        document = std::make_unique<Document>();
        bench::FillLayer(*document, 100000);
        // Fetched again in every round, because the layer of the previous round was destroyed with
        // its document.
        Layer* layer = document->CurrentLayer();
        // Takes the children 0, 100, 200 up to 99 900, which makes 1000 selected among 100 000.
        for (u32 i = 0; i < layer->ChildCount(); i += 100)
            AppendToSelection(*document, layer->ChildAt(i));
        state.ResumeTiming();
        // Here the benchmark argument is the arrange command and not a size; the number of objects
        // is fixed above.
        ArrangeSelection(*document, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(layer->ChildAt(0));
    }
}
BENCHMARK(BM_ArrangeSpreadSelection)->Arg(ArrangeToTop)->Arg(ArrangeDownOne)->Unit(benchmark::kMillisecond);

void BM_SelectAllAndDelete(benchmark::State& state) {
    std::unique_ptr<Document> document;
    for (auto _ : state) {
        state.PauseTiming();
        document = std::make_unique<Document>();
        bench::FillLayer(*document, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        SelectLayerObjects(*document);
        DeleteSelection(*document, DeleteTarget::Objects);
        // Counting the objects falls inside the timed part too.
        benchmark::DoNotOptimize(document->CountObjects());
    }
}
BENCHMARK(BM_SelectAllAndDelete)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
