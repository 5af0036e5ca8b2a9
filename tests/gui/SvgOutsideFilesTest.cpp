// SVG files written by Inkscape, imported by velmar-cli and drawn as PNG, agree coarsely with
// rsvg-convert's rendering of the same files: shapes, layers, texts, arcs, dashes, transforms, use.
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace velmar {
namespace {

namespace fs = std::filesystem;

// One unit of the viewBox is one millimetre, as 200 units span 200mm. The raw string needs its svg
// delimiter because the text itself holds a bracket followed by a quote, after rotate(15 150 80),
// which would end a plain raw string. The bolt is placed inside the rotated layer, so its x and y
// offset must combine with the layer's rotation.
constexpr const char* kDrawing =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
 xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" width="200mm" height="120mm" viewBox="0 0 200 120">
 <defs><g id="bolt"><circle r="6" fill="#3366cc"/><path d="M-6 0 H6 M0 -6 V6" stroke="#000" stroke-width="1"/></g></defs>
 <g inkscape:groupmode="layer" inkscape:label="Formen">
  <rect x="10" y="10" width="60" height="30" rx="5" fill="#ffcc00" stroke="#000" stroke-width="1.5"/>
  <ellipse cx="110" cy="25" rx="25" ry="12" fill="#cc3333"/>
  <path d="M150 40 A 20 20 0 0 1 190 40 Z" fill="#33aa55" stroke="#004400" stroke-width="1"/>
  <polyline points="10,60 40,80 70,60 100,80" fill="none" stroke="#000" stroke-width="2" stroke-dasharray="6 3"/>
 </g>
 <g inkscape:groupmode="layer" inkscape:label="Gedreht" transform="rotate(15 150 80)">
  <rect x="120" y="60" width="50" height="30" fill="#6666ff"/>
  <use xlink:href="#bolt" x="145" y="75"/>
 </g>
 <g inkscape:groupmode="layer" inkscape:label="Text">
  <text x="10" y="112" style="font-family:'Liberation Sans';font-size:14px;fill:#000000">Velmar Import</text>
 </g>
</svg>
)svg";

// The shell's exit status answers: 0 when it finds the name. The name goes in unquoted, so pass
// plain program names only.
bool Installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// Inside single quotes the shell takes every character literally except the quote itself, which
// has to close the string, add an escaped quote and reopen it: it's becomes 'it'\''s'.
std::string Quote(const fs::path& path) {
    std::string quoted = "'";
    for (char c : path.string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Returns the raw status of std::system, not a decoded exit code; compare it with 0 only.
int RunQuietly(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str());
}

// 0 for white, 1 for black. qGray ignores alpha, so both pictures must be drawn on an opaque white
// background to be comparable.
double Darkness(QRgb pixel) {
    return 1.0 - qGray(pixel) / 255.0;
}

// The mean darkness of cells by cells parts of the inked box, and the box's aspect.
std::vector<double> InkGrid(const QImage& image, int cells, double& aspect) {
    // The box starts inside out, so the first inked pixel sets all four sides and a blank image
    // leaves right below left.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Darkness(image.pixel(x, y)) > 0.1) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    std::vector<double> grid(cells * cells, 0.0);
    if (right < left)
        return aspect = 0, grid;
    aspect = double(right - left + 1) / (bottom - top + 1);
    std::vector<int> count(cells * cells, 0);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // Evaluated left to right in whole numbers: the row is rounded down before it is
            // multiplied by cells. In a 200 by 120 box with 10 cells, offset (150, 45) gives row 3
            // and column 7, so cell 37.
            const int cell =
                (y - top) * cells / (bottom - top + 1) * cells + (x - left) * cells / (right - left + 1);
            grid[cell] += Darkness(image.pixel(x, y));
            ++count[cell];
        }
    // A box narrower or lower than cells leaves some parts without pixels; dividing by 1 keeps
    // those at 0.
    for (int i = 0; i < cells * cells; ++i)
        grid[i] /= std::max(count[i], 1);
    return grid;
}

// Both pictures are measured relative to their own inked box, so differing resolutions or margins
// do not count, only proportions and the spread of ink.
TEST(SvgOutsideFilesTest, InkscapeFilesImportLikeRsvgDrawsThem) {
    if (!Installed("inkscape") || !Installed("rsvg-convert"))
        GTEST_SKIP() << "inkscape and rsvg-convert are needed";
    const fs::path folder = fs::temp_directory_path() / ("velmar-svg-outside-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path source = folder / "source.svg";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Inkscape reads it.
    std::ofstream(source) << kDrawing;
    const fs::path plain = folder / "plain.svg", inkscape = folder / "inkscape.svg";
    ASSERT_EQ(
        RunQuietly("inkscape " + Quote(source) + " --export-plain-svg --export-filename=" + Quote(plain)), 0);
    ASSERT_EQ(
        RunQuietly("inkscape " + Quote(source) + " --export-type=svg --export-filename=" + Quote(inkscape)),
        0);
    for (const fs::path& svg : {plain, inkscape}) {
        const fs::path ours = folder / (svg.stem().string() + "-velmar.png");
        const fs::path theirs = folder / (svg.stem().string() + "-rsvg.png");
        ASSERT_EQ(RunQuietly(Quote(VELMAR_CLI) + " convert " + Quote(svg) + " " + Quote(ours) +
                             " --background white"),
                  0)
            << svg;
        ASSERT_EQ(RunQuietly("rsvg-convert -b white -o " + Quote(theirs) + " " + Quote(svg)), 0) << svg;
        const QImage a(QString::fromStdString(ours.string())), b(QString::fromStdString(theirs.string()));
        ASSERT_FALSE(a.isNull() || b.isNull()) << svg;
        constexpr int kCells = 10;
        double aspectA = 0, aspectB = 0;
        const std::vector<double> gridA = InkGrid(a, kCells, aspectA), gridB = InkGrid(b, kCells, aspectB);
        EXPECT_NEAR(aspectA, aspectB, 0.08 * aspectB) << svg;
        double sum = 0, worst = 0;
        for (int i = 0; i < kCells * kCells; ++i) {
            sum += std::abs(gridA[i] - gridB[i]);
            worst = std::max(worst, std::abs(gridA[i] - gridB[i]));
        }
        // The mean bounds the overall difference, the worst cell a local one: a single cell off by
        // 0.5 adds just 0.005 to the mean but breaks the second limit.
        EXPECT_LT(sum / (kCells * kCells), 0.06) << svg;
        EXPECT_LT(worst, 0.4) << svg;
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace velmar
