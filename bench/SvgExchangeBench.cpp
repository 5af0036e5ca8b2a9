// SVG export and exchange writing and reading of large generated drawings.
#include "core/String.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ExchangeWriter.h"
#include "model/Document.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "output/SvgExport.h"

#include <benchmark/benchmark.h>

namespace velmar {
namespace {

// n paths in ten layers, each a closed outline of four lines and one curve.
void FillDrawing(Document& document, int n) {
    for (int i = 0; i < n; ++i) {
        if (i % (n / 10 + 1) == 0)
            document.NewLayer("Ebene", "");
        const double x = (i % 400) * 2.5, y = (i / 400) * 3.25;
        auto* path = new PathObject;
        path->MoveTo(x, y);
        path->LineTo(x + 2.125, y);
        path->LineTo(x + 2.125, y + 1.5);
        path->CurveTo({x + 1.75, y + 2.75}, {x + 0.5, y + 2.875}, {x + 0.25, y + 1.625});
        path->LineTo(x, y + 0.5);
        path->ClosePath();
        path->SetFillColor(static_cast<u32>(i * 2654435761u) & 0xFFFFFF);
        path->SetPenWidth(0.25 + (i % 4) * 0.25);
        document.CurrentLayer()->Insert(path, &document, false, 0, -1, 0);
    }
}

void BM_BuildSvg(benchmark::State& state) {
    Document document;
    FillDrawing(document, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        String out;
        BuildSvg(document, out);
        bytes = out.Length();
        benchmark::DoNotOptimize(out.CStr());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_BuildSvg)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_WriteExchange(benchmark::State& state) {
    Document document;
    FillDrawing(document, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const String text = WriteExchangeDocument(document);
        bytes = text.Length();
        benchmark::DoNotOptimize(text.CStr());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_WriteExchange)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReadExchange(benchmark::State& state) {
    Document source;
    FillDrawing(source, static_cast<int>(state.range(0)));
    const String text = WriteExchangeDocument(source);
    for (auto _ : state) {
        Document document;
        ReadExchangeDocument(document, text);
        benchmark::DoNotOptimize(document.LayerCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.Length()) * state.iterations());
}
BENCHMARK(BM_ReadExchange)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
