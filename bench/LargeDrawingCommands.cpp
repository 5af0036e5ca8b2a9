// Commands on large drawings, each at n and 10 n: arrange, delete after a rubber band, uncombine,
// adding to the selection one object at a time, text to path, node operations on long paths,
// opening many texts and many layers, and packing the exchange text.
#include "core/Bytes.h"
#include "editing/Arrange.h"
#include "editing/ClickSelect.h"
#include "editing/Combine.h"
#include "editing/DeleteFromDocument.h"
#include "editing/NodeMenu.h"
#include "editing/SelectLayerObjects.h"
#include "editing/TextToPath.h"
#include "exchange/CompressedContainer.h"
#include "exchange/ExchangeWriter.h"
#include "model/Document.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "nativeformat/NativeReader.h"
#include "support/LargeDrawing.h"
#include "text/TextObject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace velmar {
namespace {

std::unique_ptr<Document> FlatLayer(int count) {
    auto document = std::make_unique<Document>();
    bench::FillLayer(*document, count);
    return document;
}

// Everything selected, then one arrange step (range(1)); with all selected nothing moves, and
// with every other object selected half of them move.
void BM_ArrangeSelected(benchmark::State& state) {
    std::unique_ptr<Document> document;
    for (auto _ : state) {
        state.PauseTiming();
        document = FlatLayer(static_cast<int>(state.range(0)));
        Layer* layer = document->CurrentLayer();
        const u32 every = state.range(2) ? 2 : 1;
        for (u32 i = 0; i < layer->ChildCount(); i += every)
            AppendToSelection(*document, layer->ChildAt(i));
        state.ResumeTiming();
        ArrangeSelection(*document, static_cast<int>(state.range(1)));
        benchmark::DoNotOptimize(layer->ChildAt(0));
    }
}
BENCHMARK(BM_ArrangeSelected)
    ->ArgsProduct({{10000, 100000}, {ArrangeToTop, ArrangeToBottom, ArrangeUpOne, ArrangeDownOne}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A rubber band over the left half of a flat layer, then Delete.
void BM_RubberBandHalfThenDelete(benchmark::State& state) {
    std::unique_ptr<Document> document;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        document = FlatLayer(count);
        document->View.InverseViewMatrix = Matrix::Identity();
        state.ResumeTiming();
        RubberBandSelect(*document, document->View.InverseViewMatrix, {-10, -10}, {count / 2, 10}, 0);
        DeleteSelection(*document, DeleteTarget::Objects);
        benchmark::DoNotOptimize(document->CurrentLayer()->ChildCount());
    }
}
BENCHMARK(BM_RubberBandHalfThenDelete)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Everything selected, then a rubber band with Ctrl (remove) or Shift (toggle) over the left half.
void BM_RubberBandHalfWithModifier(benchmark::State& state) {
    std::unique_ptr<Document> document;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        document = FlatLayer(count);
        document->View.InverseViewMatrix = Matrix::Identity();
        SelectLayerObjects(*document);
        state.ResumeTiming();
        RubberBandSelect(*document, document->View.InverseViewMatrix, {-10, -10}, {count / 2, 10},
                         static_cast<u32>(state.range(1)));
        benchmark::DoNotOptimize(document->Selection.Count());
    }
}
BENCHMARK(BM_RubberBandHalfWithModifier)
    ->ArgsProduct({{10000, 100000}, {ModifierShift, ModifierCtrl}})
    ->Unit(benchmark::kMillisecond);

// Adding every object of a flat layer to the selection one by one, last first (each one goes
// to the front of the list) or in a shuffled order (order 1), then reading the list.
void BM_AddToSelectionEach(benchmark::State& state) {
    std::unique_ptr<Document> document;
    for (auto _ : state) {
        state.PauseTiming();
        document = FlatLayer(static_cast<int>(state.range(0)));
        Layer* layer = document->CurrentLayer();
        std::vector<GraphicObject*> order;
        for (u32 i = layer->ChildCount(); i-- > 0;)
            order.push_back(layer->ChildAt(i));
        if (state.range(1) == 1)
            std::shuffle(order.begin(), order.end(), std::minstd_rand(5));
        state.ResumeTiming();
        for (GraphicObject* object : order)
            AddToSelection(*document, object, false);
        benchmark::DoNotOptimize(document->Selection[0]);
    }
}
BENCHMARK(BM_AddToSelectionEach)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// One path of range(0) small square subpaths, split into as many paths.
void BM_Uncombine(benchmark::State& state) {
    std::unique_ptr<Document> document;
    for (auto _ : state) {
        state.PauseTiming();
        document = std::make_unique<Document>();
        auto* path = new PathObject;
        for (int i = 0; i < state.range(0); ++i) {
            path->MoveTo(i, 0);
            path->LineTo(i + 0.5, 0);
            path->LineTo(i + 0.5, 0.5);
            path->ClosePath();
        }
        document->AddObject(path);
        state.ResumeTiming();
        UncombineSelection(*document);
        benchmark::DoNotOptimize(document->Selection.Count());
    }
}
BENCHMARK(BM_Uncombine)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// range(0) selected texts converted into paths.
void BM_TextToPath(benchmark::State& state) {
    std::unique_ptr<Document> document;
    for (auto _ : state) {
        state.PauseTiming();
        document = std::make_unique<Document>();
        Layer* layer = document->CurrentLayer();
        for (int i = 0; i < state.range(0); ++i) {
            auto* text = new TextObject;
            text->SetText("Teil 42");
            text->SetTextPosition(i % 500, i / 500);
            layer->Insert(text, document.get(), false, 0, -1, 0);
        }
        SelectLayerObjects(*document);
        state.ResumeTiming();
        ConvertSelectedTextToPaths(*document);
        benchmark::DoNotOptimize(document->Selection.Count());
    }
}
BENCHMARK(BM_TextToPath)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A path of range(0) entries: a polyline, or Bézier segments when range(1) is set.
PathObject* LongPath(int entries, bool curves) {
    auto* path = new PathObject;
    path->MoveTo(0, 0);
    for (int i = 1; i < entries; i += curves ? 3 : 1) {
        const double x = i;
        if (curves)
            path->CurveTo({x, 3}, {x + 1, 3}, {x + 2, static_cast<double>((i / 3) % 2)});
        else
            path->LineTo(x, i % 2);
    }
    return path;
}

enum NodeCase : int { kNodeDeleteEveryOther, kNodeSplitEvery, kNodeReduceAll, kNodeDeleteAll };

// A node operation with the node tool on a long path whose anchors are selected as the case says.
void BM_NodeOperation(benchmark::State& state) {
    std::unique_ptr<Document> document;
    const auto which = static_cast<NodeCase>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        document = std::make_unique<Document>();
        PathObject* path = LongPath(static_cast<int>(state.range(0)), state.range(2) != 0);
        document->AddObject(path);
        document->Tool.ToolState = 4; // the node tool
        const int every = which == kNodeDeleteEveryOther ? 2 : 1;
        int bezierEntries = 0;
        int anchors = 0;
        for (u32 i = 0; i < path->CountNodes(); ++i) {
            if (NodeKind(path->GetNodeType(i)) == NodeBezier && ++bezierEntries % 3 != 0)
                continue; // a control point
            if (anchors++ % every == 0)
                path->SelectNode(static_cast<int>(i), false);
        }
        static constexpr int kEntries[] = {NodeMenuDelete, NodeMenuSplit, NodeMenuAutoReduce, NodeMenuDelete};
        state.ResumeTiming();
        RunNodeMenuEntry(*document, kEntries[which], {}, document->View.ZoomFactor);
        benchmark::DoNotOptimize(document->Selection.Count());
    }
}
BENCHMARK(BM_NodeOperation)
    ->ArgsProduct({{10000, 100000}, {kNodeDeleteEveryOther, kNodeSplitEvery, kNodeDeleteAll}, {0, 1}})
    ->ArgsProduct({{2000, 20000}, {kNodeReduceAll}, {0}})
    ->Unit(benchmark::kMillisecond);

void BM_OpenManyTexts(benchmark::State& state) {
    const String text = bench::ManyTextsText(static_cast<int>(state.range(0)));
    const std::string_view file = text.View();
    std::unique_ptr<Document> document;
    for (auto _ : state) {
        state.PauseTiming();
        document = std::make_unique<Document>();
        state.ResumeTiming();
        LoadNativeText(*document, file);
        benchmark::DoNotOptimize(document->CountObjects());
    }
    state.counters["objects"] = document->CountObjects();
}
BENCHMARK(BM_OpenManyTexts)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// range(0) layers of one short path each.
std::string ManyLayersFile(int count) {
    Document document;
    for (int i = 0; i < count; ++i) {
        document.NewLayer("E", "EVP");
        bench::FillLayer(document, 1);
    }
    String out;
    WriteNative(document, out);
    return std::string(out.CStr(), out.Length());
}

void BM_OpenManyLayers(benchmark::State& state) {
    const std::string file = ManyLayersFile(static_cast<int>(state.range(0)));
    std::unique_ptr<Document> document;
    for (auto _ : state) {
        state.PauseTiming();
        document = std::make_unique<Document>();
        state.ResumeTiming();
        LoadNativeText(*document, file);
        benchmark::DoNotOptimize(document->LayerCount());
    }
    state.counters["layers"] = document->LayerCount();
}
BENCHMARK(BM_OpenManyLayers)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The exchange text of a generated drawing packed into the container.
void BM_PackExchange(benchmark::State& state) {
    Document document;
    bench::LargeDrawingShape shape;
    shape.paths = static_cast<u32>(state.range(0));
    bench::BuildLargeDrawing(document, shape);
    const String text = WriteExchangeDocument(document);
    cBytes packed;
    for (auto _ : state) {
        PackContainer(packed, text.CStr(), text.Length());
        benchmark::DoNotOptimize(packed.Data());
    }
    state.counters["ratio"] = static_cast<double>(packed.Length()) / text.Length();
    state.counters["packed"] = static_cast<double>(packed.Length());
}
BENCHMARK(BM_PackExchange)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same text packed in one piece on this thread, as where the threads fail.
void BM_PackExchangeInOnePiece(benchmark::State& state) {
    Document document;
    bench::LargeDrawingShape shape;
    shape.paths = static_cast<u32>(state.range(0));
    bench::BuildLargeDrawing(document, shape);
    const String text = WriteExchangeDocument(document);
    cBytes packed;
    for (auto _ : state) {
        PackContainer(packed, text.CStr(), text.Length(), LargeTextPacking::InOnePiece);
        benchmark::DoNotOptimize(packed.Data());
    }
    state.counters["ratio"] = static_cast<double>(packed.Length()) / text.Length();
    state.counters["packed"] = static_cast<double>(packed.Length());
}
BENCHMARK(BM_PackExchangeInOnePiece)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
