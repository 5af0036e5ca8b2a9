// The main of the benchmark programs: the FreeType font engine installed, as the programs do.
#include "support/BenchMain.h"

#include "platform/freetype/FreeTypeFontEngine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace velmar::bench {
namespace {

std::vector<void (*)()>& AfterBenchmarks() {
    static std::vector<void (*)()> actions;
    return actions;
}

} // namespace

void RunAfterBenchmarks(void (*action)()) {
    AfterBenchmarks().push_back(action);
}

} // namespace velmar::bench

int main(int argc, char** argv) {
    velmar::platform::FreeTypeFontEngine fonts;
    velmar::platform::ScopedFontEngine fontScope(fonts);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto action : velmar::bench::AfterBenchmarks())
        action();
    return 0;
}
