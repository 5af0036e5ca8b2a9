// SVG export and exchange writing and reading of the generated large drawings.
#include "core/String.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ExchangeWriter.h"
#include "model/Document.h"
#include "output/SvgExport.h"
#include "support/LargeDrawing.h"

#include <benchmark/benchmark.h>

namespace velmar {
namespace {

// Sets the path count alone, so equal arguments give the writers and the reader the same shape of
// drawing.
void FillDrawing(Document& document, int paths) {
    bench::LargeDrawingShape shape;
    shape.paths = static_cast<u32>(paths);
    bench::BuildLargeDrawing(document, shape);
}

void BM_BuildSvg(benchmark::State& state) {
    Document document;
    FillDrawing(document, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Declared inside the loop so that every round starts from an empty string and pays for
        // its growth and release.
        String out;
        BuildSvg(document, out);
        bytes = out.Length();
        benchmark::DoNotOptimize(out.CStr());
    }
    // The unchanged document is written in every round, so the length of the last text times the
    // rounds gives the total.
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
    // The text is written once before the loop, so only the reading is timed.
    const String text = WriteExchangeDocument(source);
    for (auto _ : state) {
        // A new document for each round keeps the drawings from piling up in one. Its construction
        // and destruction both happen with the clock running, so they are part of the reading
        // figure.
        Document document;
        ReadExchangeDocument(document, text);
        benchmark::DoNotOptimize(document.LayerCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.Length()) * state.iterations());
}
BENCHMARK(BM_ReadExchange)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
