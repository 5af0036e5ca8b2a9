// The metafile export of a large generated drawing beside the SVG export of the same drawing:
// recording in memory, and the whole export to a file.
#include "model/Document.h"
#include "output/EmfExport.h"
#include "output/SvgExport.h"
#include "platform/emf/EmfDevice.h"
#include "support/LargeDrawing.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace velmar {
namespace {

// Compares the cost of producing a metafile in memory with that of writing complete EMF and SVG
// files. Every benchmark fills its document through FillDrawing before the timed loop, with the
// path count taken from range(0). The two file benchmarks share ExportToFile and differ only in
// the writer and extension, so their times can be set side by side.
void FillDrawing(Document& document, benchmark::State& state) {
    bench::LargeDrawingShape shape;
    shape.paths = static_cast<u32>(state.range(0));
    bench::BuildLargeDrawing(document, shape);
}

// The process id keeps benchmark processes running at the same time from writing to the same file.
std::string ScratchFile(const char* extension) {
    return (std::filesystem::temp_directory_path() /
            ("velmar-bench-" + std::to_string(::getpid()) + extension))
        .string();
}

void BM_BuildEmf(benchmark::State& state) {
    Document document;
    FillDrawing(document, state);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto dc = platform::CreateEmfContext(u"Velmar");
        RenderEmf(document, *dc);
        std::string out;
        dc->Finish(out);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    // The size of the last round stands for all of them, since each records the same drawing: 3 MB
    // over 10 rounds counts as 30 MB.
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_BuildEmf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The writer is a template argument, so each export gets its own instantiation.
template <bool (*Write)(Document&, const char*)>
void ExportToFile(benchmark::State& state, const char* extension) {
    platform::InstallEmfDevice();
    Document document;
    FillDrawing(document, state);
    const std::string path = ScratchFile(extension);
    for (auto _ : state)
        benchmark::DoNotOptimize(Write(document, path.c_str()));
    // Read after the loop and before the removal; every round wrote to this same path.
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove(path);
}

void BM_ExportEmfFile(benchmark::State& state) {
    ExportToFile<WriteEmfFile>(state, ".emf");
}
BENCHMARK(BM_ExportEmfFile)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ExportSvgFile(benchmark::State& state) {
    ExportToFile<WriteSvgFile>(state, ".svg");
}
BENCHMARK(BM_ExportSvgFile)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
