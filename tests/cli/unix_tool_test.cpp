// velmar-cli as a Unix tool: help and version on standard output, '-' for the standard streams,
// no display needed, and PDF files that a PDF checker accepts and that show the picture's drawing.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace velmar::clitest;

// Checks the tool as part of a pipeline: what goes to which stream, that '-' gives the same result
// as a named file, and that pictures and PDF pages need no display. Most tests run the same
// conversion in two ways and compare the results. A PDF cannot be compared with a picture byte by
// byte, so pdftoppm renders the page, ReadGrey loads both, and SketchOf reduces each to an aspect
// and a grid of mean greys that does not depend on the resolution.
std::string Example(const std::string& name) {
    return std::string(VELMAR_SOURCE_DIR) + "/examples/" + name;
}

// A grey picture read through libpng.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;

    // Rows lie one after the other without padding, one byte to a pixel. The caller keeps x and y
    // inside the picture.
    int At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

bool ReadGrey(const std::string& path, GreyImage& out) {
    // The simplified libpng interface wants the struct zeroed and its version set before the first
    // call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    // Set between the two read calls, this makes libpng convert any colour type to one grey byte
    // per pixel, the layout that At relies on.
    image.format = PNG_FORMAT_GRAY;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr) != 0;
}

// The drawing in a picture, coarsely: the box around every pixel that is not white, cut into
// cells of their mean grey. Pictures of the same drawing at different sizes give close cells.
struct Sketch {
    double aspect = 0;
    std::vector<double> cells;
};

constexpr int kCells = 8;

Sketch SketchOf(const GreyImage& image) {
    // The box starts inside out and each pixel darker than 245 widens it. A blank picture leaves
    // right below left and gives a sketch without cells.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y) < 245) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    Sketch sketch;
    if (right < left)
        return sketch;
    const int w = right - left + 1, h = bottom - top + 1;
    sketch.aspect = static_cast<double>(w) / h;
    std::vector<double> sum(kCells * kCells), count(kCells * kCells);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // Integer division gives a row and a column from 0 to 7. In a box of 100 × 100 the
            // pixel 99 down and 50 across falls in row 792 / 100 = 7 and column 400 / 100 = 4,
            // which is cell 60.
            const int cell = (y - top) * kCells / h * kCells + (x - left) * kCells / w;
            sum[cell] += image.At(x, y);
            count[cell] += 1;
        }
    // The division relies on a box at least eight pixels wide and high, which puts a pixel in
    // every cell.
    for (int i = 0; i < kCells * kCells; ++i)
        sketch.cells.push_back(sum[i] / count[i]);
    return sketch;
}

class UnixToolTest : public CliFixture {};

TEST_F(UnixToolTest, HelpAndVersionGoToStandardOutput) {
    for (const char* help : {"--help", "-h"}) {
        const CliRun run = Cli({help});
        EXPECT_EQ(run.exitCode, 0) << help;
        EXPECT_EQ(run.out.rfind("Aufruf: velmar-cli", 0), 0u) << run.out;
        EXPECT_NE(run.out.find("--to FORMAT"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
    const CliRun version = Cli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "velmar-cli " VELMAR_VERSION "\n");
    const CliRun unknown = Cli({"--colour", "convert"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("unbekannte Option '--colour'"), std::string::npos) << unknown.err;
    // --to is the last word here, so its value is missing although the rest of the line is
    // complete.
    const CliRun valueless = Cli({"convert", Example("isobox.velMar"), "-", "--to"});
    EXPECT_EQ(valueless.exitCode, 2);
    EXPECT_NE(valueless.err.find("--to braucht ein FORMAT"), std::string::npos) << valueless.err;
}

TEST_F(UnixToolTest, StandardOutputGetsTheBytesOfTheFile) {
    for (const char* format : {"velMar", "svg", "g", "png"}) {
        const std::string file = Scratch(std::string("box.") + format);
        ASSERT_EQ(Cli({"convert", Example("isobox.velMar"), file}).exitCode, 0) << format;
        // '-' has no extension to tell the format, so --to must name it. The bytes can agree only
        // if two runs on one drawing write the same file.
        const CliRun piped = Cli({"convert", Example("isobox.velMar"), "-", "--to", format});
        EXPECT_EQ(piped.exitCode, 0) << format << piped.err;
        EXPECT_EQ(piped.out, Content(file)) << format;
    }
    // Without a format nothing may reach standard output, or the next program in a pipe would read
    // a fragment.
    const CliRun unnamed = Cli({"convert", Example("isobox.velMar"), "-"});
    EXPECT_EQ(unnamed.exitCode, 2);
    EXPECT_EQ(unnamed.out, "");
    EXPECT_EQ(Cli({"convert", Example("isobox.velMar"), "-", "--to", "txt"}).exitCode, 2);
}

TEST_F(UnixToolTest, StandardInputTakesNativeAndExchangeFiles) {
    const std::string native = Scratch("box.velMar");
    ASSERT_EQ(Cli({"convert", Example("isobox.velMar"), native}).exitCode, 0);
    const std::string expected = Cli({"info", native}).out;
    // An empty report would make the comparisons below pass without proving anything.
    ASSERT_NE(expected, "");
    // The exchange file is packed, the round trip through it keeps what info reports.
    const std::string exchange = Scratch("box.jgs");
    ASSERT_EQ(Cli({"convert", native, exchange}).exitCode, 0);
    for (const std::string& input : {native, exchange}) {
        const CliRun info = CliIn({}, {"info", "-"}, input);
        EXPECT_EQ(info.exitCode, 0) << input << info.err;
        // The same file is read once by name and once as standard input, so the report must not
        // depend on the way in.
        EXPECT_EQ(info.out, CliIn({}, {"info", input}, {}).out) << input;
    }
    // The first '-' is the input and the second the output. Deleting everything still has to give
    // a complete native file with its header.
    const CliRun piped = CliIn({}, {"apply", "--to", "velMar", "-", "-", "select-all", "delete"}, native);
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(piped.out.rfind("Velmar Version", 0), 0u);
    const std::string garbage = Scratch("garbage");
    std::ofstream(garbage) << "weder Zeichnung noch Austausch\n";
    const CliRun bad = CliIn({}, {"info", "-"}, garbage);
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err, "");
}

TEST_F(UnixToolTest, AnUnreachableDisplayDoesNotMatter) {
    // A display number without a server, and a platform request that would need one.
    const std::string environment = "DISPLAY=:7319 QT_QPA_PLATFORM=xcb";
    // A server on this display would let the runs succeed by using it, and the test would show
    // nothing.
    ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X7319"));
    for (const char* name : {"box.png", "box.pdf"}) {
        const CliRun run = CliIn(environment, {"convert", Example("isobox.velMar"), Scratch(name)}, {});
        EXPECT_EQ(run.exitCode, 0) << name << run.err;
        EXPECT_TRUE(fs::exists(Scratch(name))) << name;
    }
}

TEST_F(UnixToolTest, ThePdfPageIsValidAndShowsThePicturesDrawing) {
    const std::string png = Scratch("box.png"), pdf = Scratch("box.pdf"), page = Scratch("page.png");
    ASSERT_EQ(Cli({"convert", Example("isobox.velMar"), png}).exitCode, 0);
    ASSERT_EQ(Cli({"convert", Example("isobox.velMar"), pdf}).exitCode, 0);
    // Only standard output is dropped, so the complaints of qpdf still reach the test log.
    EXPECT_EQ(std::system(("qpdf --check " + Quote(pdf) + " >/dev/null").c_str()), 0);
    // pdftoppm adds the extension to the name it is given.
    ASSERT_EQ(
        std::system(
            ("pdftoppm -gray -r 150 -png -singlefile " + Quote(pdf) + " " + Quote(Scratch("page"))).c_str()),
        0);
    // The picture is made at the default resolution and the page at 150 dpi, so their pixels
    // cannot be matched one to one and only the sketches are compared.
    GreyImage picture, rendered;
    ASSERT_TRUE(ReadGrey(png, picture));
    ASSERT_TRUE(ReadGrey(page, rendered));
    const Sketch a = SketchOf(picture), b = SketchOf(rendered);
    // The loop below indexes both sketches by the size of the first, so a blank one must stop the
    // test here.
    ASSERT_EQ(a.cells.size(), b.cells.size());
    EXPECT_NEAR(a.aspect, b.aspect, 0.05 * a.aspect);
    double total = 0, worst = 0;
    for (std::size_t i = 0; i < a.cells.size(); ++i) {
        const double difference = std::fabs(a.cells[i] - b.cells[i]);
        total += difference;
        worst = std::max(worst, difference);
    }
    // The mean catches a drawing that is lighter, darker or shifted as a whole, the worst cell a
    // single part that is missing or misplaced. Both are in grey steps out of 255.
    EXPECT_LT(total / a.cells.size(), 8.0);
    EXPECT_LT(worst, 40.0);
}

} // namespace
