// Metafiles from velmar-cli read by outside readers: emf2svg-conv converts each one, Inkscape
// renders them all in one run, and each rendering agrees coarsely with the screen drawing that
// velmar-cli writes as PNG for the same drawing.
#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "nativeformat/NativeFile.h"
#include "text/TextObject.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

namespace velmar {
namespace {

namespace fs = std::filesystem;

// Goes by the exit status of the shell's own lookup, so a program counts as installed when sh can
// resolve it by name. The name enters the command unquoted and has to be a plain word.
bool Installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// Wraps a path in single quotes, inside which the shell expands nothing. A quote within the path
// closes the string, adds an escaped quote and opens it again, so it's becomes 'it'\''s'.
std::string Quote(const fs::path& path) {
    std::string quoted = "'";
    for (char c : path.string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a shell command; its error output goes to the text returned through errors.
int RunShell(const std::string& command, const fs::path& errorFile, std::string& errors) {
    // The redirection is appended last, so the command may already carry its own redirection of
    // standard output. The result is the raw status of std::system, which callers only compare
    // with 0.
    const int result = std::system((command + " 2>" + Quote(errorFile)).c_str());
    // The shell empties the file on each run, so the text holds the messages of this command
    // alone, even where several commands share one error file.
    std::ifstream in(errorFile);
    std::stringstream text;
    text << in.rdbuf();
    errors = text.str();
    return result;
}

// The cast is unchecked: into has to be a group or a layer. The path comes back so that callers
// can chain a setter onto the insertion.
PathObject* Add(Document& document, GraphicObject* into, PathObject* path) {
    static_cast<Group*>(into)->Insert(path, &document, false, 0, -1, 0);
    return path;
}

// Starts the figure at the first point and joins the others with straight lines. With close false
// it stays an open line, as the strokes and dashes need. The path is a bare new object, which
// callers pass straight on to Add.
PathObject* Polygon(std::initializer_list<Point> points, bool close = true) {
    auto* path = new PathObject;
    bool first = true;
    for (const Point& p : points) {
        if (first)
            path->MoveTo(p);
        else
            path->LineTo(p);
        first = false;
    }
    if (close)
        path->ClosePath();
    return path;
}

// Inserts the text into the current layer itself, unlike Polygon, and returns it for further
// settings such as bold or a matrix.
TextObject* Text(Document& document, const char* content, double x, double y, double size) {
    auto* text = new TextObject;
    text->SetText(content);
    text->SetTextPosition(x, y);
    text->SetTextSize(size);
    document.CurrentLayer()->Insert(text, &document, false, 0, -1, 0);
    return text;
}

// One test drawing. The name becomes the stem of its files in the shared folder, so it must be
// unique, and build fills a document that starts out empty.
struct Drawing {
    const char* name;
    std::function<void(Document&)> build;
    bool comparable = true; // the screen shows what the metafile shows
};

// Both tests and the suite's set-up walk this table, so a new entry is converted, rendered and, if
// comparable, measured against the screen without further code.
const Drawing kDrawings[] = {
    {"paths",
     [](Document& d) {
         Add(d, d.CurrentLayer(), Polygon({{0, 0}, {120, 0}, {120, 80}, {0, 80}}))->SetPenWidth(2);
         Add(d, d.CurrentLayer(), Polygon({{20, 20}, {100, 20}, {60, 70}}))->SetFillColor(0x0000FF);
         Add(d, d.CurrentLayer(), Polygon({{0, 100}, {120, 140}}, false))->SetPenWidth(4);
     }},
    {"curves",
     [](Document& d) {
         auto* blob = new PathObject;
         blob->MoveTo(0, 50);
         blob->CurveTo({0, 120}, {100, 120}, {100, 50});
         blob->CurveTo({100, -20}, {0, -20}, {0, 50});
         blob->ClosePath();
         blob->SetFillColor(0x00AA00);
         blob->SetPenWidth(3);
         Add(d, d.CurrentLayer(), blob);
         auto* wave = new PathObject;
         wave->MoveTo(0, -40);
         wave->CurveTo({30, 0}, {70, -80}, {100, -40});
         wave->SetFill(false);
         wave->SetPenWidth(5);
         Add(d, d.CurrentLayer(), wave);
     }},
    {"dashes",
     [](Document& d) {
         // Gaps wider than the pen: its round ends leave them open.
         for (int i = 0; i < 4; ++i) {
             PathObject* line = Add(d, d.CurrentLayer(), Polygon({{0, i * 20.0}, {150, i * 20.0}}, false));
             line->SetPenWidth(0.5 + i * 0.5);
             line->SetDashPattern(i % 2 ? 0x0406 : 0x03030C08);
         }
     }},
    {"fills",
     [](Document& d) {
         PathObject* fillOnly = Add(d, d.CurrentLayer(), Polygon({{0, 0}, {60, 0}, {60, 60}, {0, 60}}));
         fillOnly->SetStroke(false);
         fillOnly->SetFillColor(0xFF0000);
         PathObject* strokeOnly = Add(d, d.CurrentLayer(), Polygon({{80, 0}, {140, 0}, {140, 60}, {80, 60}}));
         strokeOnly->SetFill(false);
         strokeOnly->SetPenWidth(3);
         // A figure without fill and stroke leaves no ink. It lies between the other figures, so
         // the ink's outer bounds are the same with or without it.
         PathObject* neither = Add(d, d.CurrentLayer(), Polygon({{0, 80}, {140, 80}, {140, 120}}));
         neither->SetFill(false);
         neither->SetStroke(false);
         Add(d, d.CurrentLayer(), Polygon({{0, 130}, {140, 130}, {140, 150}, {0, 150}}))
             ->SetFillColor(0x00FFFF);
     }},
    {"texts",
     [](Document& d) {
         Text(d, "Größe ÄÖÜ äöü ß", 0, 0, 24);
         Text(d, "Fett", 0, -40, 24)->SetTextBold(true);
         Text(d, "Kursiv", 100, -40, 24)->SetTextItalic(true);
         TextObject* mixed = Text(d, "Farbe", 0, -80, 24);
         mixed->SetFillColor(0x0000FF);
         mixed->SetStroke(true);
         mixed->SetStrokeColor(0xFF0000);
     }},
    {"rotated",
     [](Document& d) {
         // The first four numbers carry a turn as cosine, sine, minus sine, cosine. Here that is
         // 0, 1, -1, 0, a quarter turn; the 30° text below uses about 0.866 and 0.5.
         Text(d, "Senkrecht", 0, 0, 20)->SetTextMatrix(Matrix{0, 1, -1, 0, 0, 0});
         const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
         Text(d, "Schräg 30°", 30, 0, 20)->SetTextMatrix(Matrix{c, s, -s, c, 0, 0});
     }},
    {"groups",
     [](Document& d) {
         auto* outer = new Group;
         d.CurrentLayer()->Insert(outer, &d, false, 0, -1, 0);
         Add(d, outer, Polygon({{0, 0}, {50, 0}, {50, 50}, {0, 50}}));
         auto* inner = new Group;
         // The inner group goes into the outer one and not into the layer, so its triangle reaches
         // the metafile through two levels of nesting.
         outer->Insert(inner, &d, false, 0, -1, 0);
         Add(d, inner, Polygon({{70, 0}, {120, 0}, {95, 50}}))->SetFillColor(0x884400);
         d.NewLayer("Zweite", "EVP");
         Add(d, d.CurrentLayer(), Polygon({{0, 70}, {120, 70}, {120, 90}, {0, 90}}))->SetFillColor(0xFF00FF);
     }},
    {"hidden",
     [](Document& d) {
         Add(d, d.CurrentLayer(), Polygon({{0, 0}, {50, 0}, {50, 50}, {0, 50}}));
         // The hidden layer makes this drawing unfit for the comparison, so it is only checked for
         // converting and for rendering to a readable picture.
         d.NewLayer("Verborgen", "EvP")->SetHidden(true);
         Add(d, d.CurrentLayer(), Polygon({{70, 0}, {120, 0}, {120, 50}, {70, 50}}))->SetFillColor(0x0000FF);
     },
     false},
    {"empty", [](Document&) {}, false},
};

// Darkness 0..1 of a pixel on white.
double Darkness(QRgb pixel) {
    const double alpha = qAlpha(pixel) / 255.0;
    // The weights add up to 1, so opaque white gives 0 and opaque black 1, while pure red gives 1
    // - 0.3 = 0.7. Multiplying by alpha makes a fully transparent pixel count as white whatever
    // its colour.
    const double grey = (qRed(pixel) * 0.3 + qGreen(pixel) * 0.59 + qBlue(pixel) * 0.11) / 255.0;
    return alpha * (1 - grey);
}

// The drawing's ink cut out and averaged into a grid of cells × cells darkness values.
std::vector<double> InkGrid(const QImage& image, int cells, double& aspect) {
    // The bounds start inside out, so the first dark pixel sets all four. If none is found, right
    // stays below left, which is the sign for an empty picture.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Darkness(image.pixel(x, y)) > 0.1) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    std::vector<double> grid(cells * cells, 0.0);
    // A picture without ink yields aspect 0 and an all-zero grid, before the bounds are used as
    // divisors.
    if (right < left)
        return aspect = 0, grid;
    // Both bounds are inclusive, hence the + 1: a single dark pixel is 1 wide and 1 high.
    aspect = double(right - left + 1) / (bottom - top + 1);
    std::vector<int> count(cells * cells, 0);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // Scales each axis on its own to the cell count, which makes pictures of different
            // resolution comparable. With ink 240 pixels wide and 12 cells, offset 0 falls in cell
            // 0 and offset 239 in 239 * 12 / 240 = 11, so the index never reaches 12.
            const int cx = (x - left) * cells / (right - left + 1);
            const int cy = (y - top) * cells / (bottom - top + 1);
            grid[cy * cells + cx] += Darkness(image.pixel(x, y));
            ++count[cy * cells + cx];
        }
    // Ink narrower or lower than the grid leaves some cells without a pixel; dividing those by 1
    // keeps them at 0.
    for (int i = 0; i < cells * cells; ++i)
        grid[i] /= std::max(count[i], 1);
    return grid;
}

class EmfReadersTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so both tests read the same metafiles. The process id in the
    // folder name keeps test processes running side by side apart.
    static void SetUpTestSuite() {
        folder_ = fs::temp_directory_path() / ("velmar-emf-readers-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        for (const Drawing& drawing : kDrawings) {
            Document document;
            drawing.build(document);
            const fs::path native = folder_ / (std::string(drawing.name) + ".velMar");
            ASSERT_GT(WriteFile(document, native.c_str()), 0u) << drawing.name;
            std::string errors;
            // Ends in a blank so that the output path can follow. The two conversions below differ
            // only in that path, whose ending tells the metafile from the screen picture.
            const std::string cli = Quote(VELMAR_CLI) + " convert " + Quote(native) + " ";
            ASSERT_EQ(RunShell(cli + Quote(Emf(drawing)), folder_ / "cli.err", errors), 0)
                << drawing.name << errors;
            if (drawing.comparable) {
                ASSERT_EQ(RunShell(cli + Quote(Screen(drawing)), folder_ / "cli.err", errors), 0)
                    << drawing.name << errors;
            }
        }
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    static fs::path Emf(const Drawing& d) { return folder_ / (std::string(d.name) + ".emf"); }
    static fs::path Screen(const Drawing& d) { return folder_ / (std::string(d.name) + "-screen.png"); }
    // Inkscape is given no output name and puts its PNG beside the metafile under the same stem.
    // The screen pictures therefore carry the suffix -screen, or the rendering would overwrite
    // them.
    static fs::path Rendered(const Drawing& d) { return folder_ / (std::string(d.name) + ".png"); }

    static fs::path folder_;
};

fs::path EmfReadersTest::folder_;

TEST_F(EmfReadersTest, Emf2SvgConvertsEveryMetafileWithTextsAsText) {
    if (!Installed("emf2svg-conv"))
        GTEST_SKIP() << "emf2svg-conv is not installed";
    for (const Drawing& drawing : kDrawings) {
        const fs::path svg = folder_ / (std::string(drawing.name) + ".svg");
        std::string errors;
        // A failed expectation does not end the loop, so one run reports every drawing that the
        // converter rejects.
        EXPECT_EQ(RunShell("emf2svg-conv -i " + Quote(Emf(drawing)) + " -o " + Quote(svg),
                           folder_ / "svg.err", errors),
                  0)
            << drawing.name << errors;
        std::ifstream in(svg);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("<svg"), std::string::npos) << drawing.name;
        // Finding the whole string, umlauts included, shows that the text arrived as characters
        // and not as outlines or in a wrong encoding.
        if (std::string(drawing.name) == "texts") {
            EXPECT_NE(text.str().find("Größe ÄÖÜ äöü ß"), std::string::npos) << text.str();
        }
    }
}

TEST_F(EmfReadersTest, InkscapeRendersEveryMetafileLikeTheScreen) {
    if (!Installed("inkscape"))
        GTEST_SKIP() << "inkscape is not installed";
    // One run for all files: Inkscape takes seconds to start.
    std::string command =
        "inkscape --export-type=png --export-background=white --export-background-opacity=1";
    for (const Drawing& drawing : kDrawings)
        command += " " + Quote(Emf(drawing));
    std::string errors;
    ASSERT_EQ(RunShell(command + " >/dev/null", folder_ / "inkscape.err", errors), 0) << errors;

    constexpr int kCells = 12;
    for (const Drawing& drawing : kDrawings) {
        const QImage rendered(QString::fromStdString(Rendered(drawing).string()));
        // Also covers the drawings that are not compared: each of them must still produce a
        // picture that loads. Inkscape's messages are added because its exit status was 0 at this
        // point.
        ASSERT_FALSE(rendered.isNull()) << drawing.name << errors;
        if (!drawing.comparable)
            continue;
        const QImage screen(QString::fromStdString(Screen(drawing).string()));
        ASSERT_FALSE(screen.isNull()) << drawing.name;
        double renderedAspect = 0, screenAspect = 0;
        const std::vector<double> a = InkGrid(rendered, kCells, renderedAspect);
        const std::vector<double> b = InkGrid(screen, kCells, screenAspect);
        // The tolerance is relative: a screen aspect of 1.5 accepts 1.38 to 1.62. The grids alone
        // could not show a distortion, as both are stretched to the same cells.
        EXPECT_NEAR(renderedAspect, screenAspect, 0.08 * screenAspect) << drawing.name;
        double sum = 0, worst = 0;
        for (int i = 0; i < kCells * kCells; ++i) {
            sum += std::abs(a[i] - b[i]);
            worst = std::max(worst, std::abs(a[i] - b[i]));
        }
        // The mean over 144 cells catches a general difference, but a single cell off by 0.5 adds
        // only about 0.0035 to it. The limit on the worst cell is there for such local faults.
        EXPECT_LT(sum / (kCells * kCells), 0.06) << drawing.name;
        EXPECT_LT(worst, 0.4) << drawing.name;
    }
}

} // namespace
} // namespace velmar
