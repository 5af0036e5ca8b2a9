// Native format throughput on generated drawings: writing the text, reading it back, loading and
// saving a file, and the peak memory of a load relative to the file size. Compare the /100000 and
// /1000000 figures for the cost of a ten times larger drawing.
#include "nativeformat/NativeFile.h"
#include "nativeformat/NativeReader.h"
#include "nativeformat/NativeWriter.h"
#include "support/LargeDrawing.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace velmar {
namespace {

bench::LargeDrawingShape ShapeOf(const benchmark::State& state) {
    bench::LargeDrawingShape shape;
    shape.paths = static_cast<u32>(state.range(0));
    return shape;
}

const String& CachedText(u32 paths) {
    static std::map<u32, String> texts;
    auto found = texts.find(paths);
    if (found == texts.end()) {
        bench::LargeDrawingShape shape;
        shape.paths = paths;
        found = texts.emplace(paths, bench::LargeDrawingText(shape)).first;
    }
    return found->second;
}

std::size_t HeapInUse() {
    struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_WriteNative(benchmark::State& state) {
    Document doc;
    bench::BuildLargeDrawing(doc, ShapeOf(state));
    u64 bytes = 0;
    for (auto _ : state) {
        String text;
        WriteNative(doc, text);
        bytes += text.Length();
        benchmark::DoNotOptimize(text.CStr());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_ReadNative(benchmark::State& state) {
    const String& text = CachedText(static_cast<u32>(state.range(0)));
    for (auto _ : state) {
        auto doc = std::make_unique<Document>();
        LoadNativeText(*doc, text.View());
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.Length());
    state.counters["file_MB"] = text.Length() / 1e6;
}

std::string WriteBenchFile(const String& text) {
    std::string path = "/tmp/velmar-bench-" + std::to_string(::getpid()) + ".velMar";
    std::ofstream(path, std::ios::binary).write(text.CStr(), text.Length());
    return path;
}

void BM_LoadFile(benchmark::State& state) {
    const String& text = CachedText(static_cast<u32>(state.range(0)));
    std::string path = WriteBenchFile(text);
    for (auto _ : state) {
        auto doc = std::make_unique<Document>();
        LoadFile(*doc, path.c_str());
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.Length());
}

// The memory a load holds at its peak, per byte of the file: the whole file text, read into memory
// before it is parsed, plus the drawing it becomes (the heap the drawing still holds afterwards).
void BM_LoadFilePeakMemory(benchmark::State& state) {
    const String& text = CachedText(static_cast<u32>(state.range(0)));
    std::string path = WriteBenchFile(text);
    double ratio = 0;
    for (auto _ : state) {
        auto doc = std::make_unique<Document>();
        std::size_t before = HeapInUse();
        LoadFile(*doc, path.c_str());
        std::size_t drawing = HeapInUse() - before;
        ratio = static_cast<double>(text.Length() + drawing) / text.Length();
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    std::remove(path.c_str());
    state.counters["peak_memory_per_file_byte"] = ratio;
    state.counters["file_MB"] = text.Length() / 1e6;
}

void BM_WriteFile(benchmark::State& state) {
    Document doc;
    bench::BuildLargeDrawing(doc, ShapeOf(state));
    std::string path = "/tmp/velmar-bench-out-" + std::to_string(::getpid()) + ".velMar";
    u64 bytes = 0;
    for (auto _ : state)
        bytes += WriteFile(doc, path.c_str());
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

BENCHMARK(BM_WriteNative)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNative)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFile)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFilePeakMemory)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFile)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
