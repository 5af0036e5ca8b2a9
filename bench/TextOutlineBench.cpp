// The outline of a 1 000-character line in Arial, with the face already loaded.
#include "model/PathObject.h"
#include "text/BuildTextOutline.h"
#include "text/TextObject.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string ThousandCharacters() {
    const std::string sentence = "Isometrische Darstellung einer Welle mit Passfeder, Lager und Gehäuse 42. ";
    std::string line;
    while (line.size() < 1000) {
        line += sentence;
    }
    line.resize(1000);
    return line;
}

void BM_BuildTextOutline(benchmark::State& state) {
    const std::string line = ThousandCharacters();
    velmar::PathObject warm;
    velmar::BuildTextOutline(line.c_str(), "Arial", false, false, warm); // opens the face
    for (auto _ : state) {
        velmar::PathObject path;
        benchmark::DoNotOptimize(velmar::BuildTextOutline(line.c_str(), "Arial", false, false, path));
        benchmark::DoNotOptimize(path.CountNodes());
    }
}
BENCHMARK(BM_BuildTextOutline)->Unit(benchmark::kMillisecond);

// The same line through the text object: rebuild, placement and bounds.
void BM_TextObjectUpdateOutline(benchmark::State& state) {
    const std::string line = ThousandCharacters();
    velmar::TextObject text;
    text.SetText(line.c_str());
    text.UpdateOutline();
    double size = 12.0;
    for (auto _ : state) {
        size = size == 12.0 ? 12.5 : 12.0;
        text.SetTextSize(size); // marks the outline stale
        velmar::Rect r;
        benchmark::DoNotOptimize(text.GetBounds(r, false));
    }
}
BENCHMARK(BM_TextObjectUpdateOutline)->Unit(benchmark::kMillisecond);

} // namespace
