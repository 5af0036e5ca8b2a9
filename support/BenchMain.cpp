// The main of the benchmark programs: the FreeType font engine installed, as the programs do.
#include "platform/freetype/FreeTypeFontEngine.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    velmar::platform::FreeTypeFontEngine fonts;
    velmar::platform::ScopedFontEngine fontScope(fonts);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
