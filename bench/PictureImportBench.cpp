// Importing pictures: Velmar's own SVG export of a generated drawing against the native open of
// the same drawing (the import should take at most twice as long), and a DXF drawing of as many
// entities (at most 3 s for 100 000).
#include "import/PictureImport.h"
#include "nativeformat/NativeReader.h"
#include "output/SvgExport.h"
#include "support/LargeDrawing.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace velmar {
namespace {

// Only the path count follows the benchmark argument and the other shape fields keep their
// defaults, so BM_NativeOpen and BM_ImportOwnSvg describe the same drawing when their arguments
// are equal.
bench::LargeDrawingShape ShapeOf(const benchmark::State& state) {
    bench::LargeDrawingShape shape;
    shape.paths = static_cast<u32>(state.range(0));
    return shape;
}

void BM_NativeOpen(benchmark::State& state) {
    const String text = bench::LargeDrawingText(ShapeOf(state));
    for (auto _ : state) {
        auto doc = std::make_unique<Document>();
        LoadNativeText(*doc, text.View());
        // The document is freed while the clock stands still, so the figure covers creating and
        // filling it but not tearing it down.
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = text.Length() / 1e6;
}

void BM_ImportOwnSvg(benchmark::State& state) {
    String svg;
    {
        // The source document lives only in this block: it is destroyed before the loop starts,
        // and just its SVG text is left while the imports run.
        Document doc;
        bench::BuildLargeDrawing(doc, ShapeOf(state));
        BuildSvg(doc, svg);
    }
    for (auto _ : state) {
        auto doc = std::make_unique<Document>();
        const PictureRead read = ReadPicture(PictureFormat::Svg, svg.View(), *doc);
        if (!read.ok)
            state.SkipWithError(read.error.c_str());
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = svg.Length() / 1e6;
}

// A plan of count entities on four layers: lines, closed polylines with a bulge, circles, arcs and
// now and then a text, in millimetres.
std::string DxfPlan(u32 count) {
    // DXF is a run of line pairs, a group code and then its value. Every fragment appended here
    // has to end in a newline, or all the pairs after it would be read out of step. $INSUNITS 4
    // declares millimetres.
    std::string out =
        "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n";
    // Declares L0 to L3 with colours 1 to 4; the entities below pick their layer from these names
    // with i % 4.
    for (int l = 0; l < 4; ++l)
        out += "0\nLAYER\n2\nL" + std::to_string(l) + "\n70\n0\n62\n" + std::to_string(l + 1) +
               "\n6\nCONTINUOUS\n";
    out += "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    bench::DrawingRandom random(3);
    // Captures the generator by reference, so each call draws the next number instead of repeating
    // the first.
    const auto number = [&](double range) { return std::to_string(random.Coordinate(range)); };
    for (u32 i = 0; i < count; ++i) {
        // The layer repeats every 4 entities and the kind every 5, so each kind reaches each layer
        // within 20 entities. Entity 7, for example, is a circle (7 % 5 = 2) on L3 (7 % 4 = 3).
        const std::string layer = "8\nL" + std::to_string(i % 4) + "\n";
        const std::string x = number(400), y = number(300);
        switch (i % 5) {
        case 0:
            out += "0\nLINE\n" + layer + "10\n" + x + "\n20\n" + y + "\n11\n" + number(400) + "\n21\n" +
                   number(300) + "\n";
            break;
        case 1:
            // Code 90 announces four vertices and must match the number of 10/20 pairs that
            // follow; 70 with 1 closes the outline. The bulge (42) belongs to the vertex before
            // it, so only the first segment is curved.
            out += "0\nLWPOLYLINE\n" + layer + "90\n4\n70\n1\n10\n" + x + "\n20\n" + y + "\n42\n0.4\n10\n" +
                   number(400) + "\n20\n" + number(300) + "\n10\n" + number(400) + "\n20\n" + number(300) +
                   "\n10\n" + number(400) + "\n20\n" + number(300) + "\n";
            break;
        case 2:
            out += "0\nCIRCLE\n" + layer + "10\n" + x + "\n20\n" + y + "\n40\n" + number(20) + "\n";
            break;
        case 3:
            // Start and end angle are drawn independently, so the end may be the smaller of the
            // two.
            out += "0\nARC\n" + layer + "10\n" + x + "\n20\n" + y + "\n40\n5\n50\n" + number(180) + "\n51\n" +
                   number(360) + "\n";
            break;
        default:
            // Entities 4, 54, 104 and so on become texts, one in fifty overall; the rest of this
            // case are vertical lines, as x is used for both ends.
            out += i % 50 == 4 ? "0\nTEXT\n" + layer + "10\n" + x + "\n20\n" + y + "\n40\n2.5\n1\nTeil " +
                                     std::to_string(i) + "\n"
                               : "0\nLINE\n" + layer + "10\n" + x + "\n20\n" + y + "\n11\n" + x + "\n21\n" +
                                     number(300) + "\n";
            break;
        }
    }
    out += "0\nENDSEC\n0\nEOF\n";
    return out;
}

void BM_ImportDxf(benchmark::State& state) {
    const std::string dxf = DxfPlan(static_cast<u32>(state.range(0)));
    for (auto _ : state) {
        auto doc = std::make_unique<Document>();
        const PictureRead read = ReadPicture(PictureFormat::Dxf, dxf, *doc);
        if (!read.ok)
            state.SkipWithError(read.error.c_str());
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = dxf.size() / 1e6;
}

// All three run at the same two sizes, so that rows of equal argument can be set against each
// other.
BENCHMARK(BM_NativeOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportOwnSvg)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportDxf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
