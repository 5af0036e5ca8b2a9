// Writes the generated drawing of the benchmarks as a native file, for the timed runs of
// velmar-cli in bench/large-drawing-figures.sh: velmar-large-drawing PATHS OUT.
#include "support/LargeDrawing.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmar-large-drawing PATHS OUT\n");
        return 2;
    }
    velmar::bench::LargeDrawingShape shape;
    shape.paths = static_cast<velmar::u32>(std::strtoul(argv[1], nullptr, 10));
    const velmar::String text = velmar::bench::LargeDrawingText(shape);
    std::FILE* out = std::fopen(argv[2], "wb");
    const bool written = out && std::fwrite(text.CStr(), 1, text.Length(), out) == text.Length();
    return out && std::fclose(out) == 0 && written ? 0 : 1;
}
