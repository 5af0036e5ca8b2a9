// velmar-cli apply iso-rect and iso-circle: the figures of the plane tools, selected, so that
// "iso from-…" gives the flat figure back; bad planes and lengths are refused.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace velmar::clitest;

// Draws isometric rectangles and circles into an empty drawing and checks their geometry through
// the text that "print" writes. Apply runs the operations, PrintedNodes turns the standard output
// into points, and the tests compare these with positions worked out by hand in millimetres. Bad
// arguments are checked by exit code and message instead.
struct Printed {
    double x, y;
};

// The node lines that "print" writes: index, type, x, y.
std::vector<Printed> PrintedNodes(const std::string& out) {
    // Nodes of several prints in one run follow each other in this one list, so a caller has to
    // know how many each print gives.
    std::vector<Printed> nodes;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        int index = 0, type = 0;
        double x = 0, y = 0;
        // Requires the two leading spaces and four readable numbers, which leaves out headings
        // such as "Pfad mit 5 Knoten".
        if (line.rfind("  ", 0) == 0 && fields >> index >> type >> x >> y)
            nodes.push_back({x, y});
    }
    return nodes;
}

class PlaneCli : public CliFixture {
protected:
    void SetUp() override {
        // The override replaces the base version, so that has to be called here. The drawing holds
        // no object, which means that whatever is printed comes from the operations under test.
        CliFixture::SetUp();
        std::ofstream(Scratch("empty.velMar"), std::ios::binary) << "Velmar Version 1.0\r\n\r\nVelmarEnd\r\n";
    }
    CliRun Apply(std::vector<std::string> operations) {
        std::vector<std::string> args = {"apply", Scratch("empty.velMar"), Scratch("out.velMar")};
        args.insert(args.end(), operations.begin(), operations.end());
        return Cli(args);
    }
};

TEST_F(PlaneCli, IsoRectIsTheFlatRectangleOnTheFaceAndComesBack) {
    // Drawing units per millimetre. The rounder 72 / 25.4 would not do: over 20 mm it is off by
    // about 1.5e-4, more than the tolerance of 1e-5.
    const double m = 2.834653369727658;
    const CliRun run =
        Apply({"iso-rect", "left", "0", "0", "10", "20", "print", "iso", "from-left", "print"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Printed> nodes = PrintedNodes(run.out);
    // Five nodes per print, the last repeating the first to close the outline: 0 to 4 are the
    // projected figure, 5 to 9 the flat one. It is an ASSERT because the indexing below relies on
    // the count.
    ASSERT_EQ(nodes.size(), 10u);
    // About the centre (5, 10) mm: the corner (0, 0) goes to (5 − 5k, 10 − 10 + 2.5) mm.
    EXPECT_NEAR(nodes[0].x, (5 - 5 * 0.8660254037844386) * m, 1e-5);
    EXPECT_NEAR(nodes[0].y, 2.5 * m, 1e-5);
    const double flat[][2] = {{0, 0}, {0, 20}, {10, 20}, {10, 0}, {0, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(nodes[5 + i].x, flat[i][0] * m, 1e-5) << i;
        EXPECT_NEAR(nodes[5 + i].y, flat[i][1] * m, 1e-5) << i;
    }
}

TEST_F(PlaneCli, IsoCircleOnTheTopFaceKeepsItsCentre) {
    const CliRun run = Apply({"iso-circle", "top", "10mm", "1cm", "20", "print"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Printed> nodes = PrintedNodes(run.out);
    ASSERT_EQ(nodes.size(), 13u);
    // Starting from the infinities lets the first node set all four limits.
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const Printed& p : nodes) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    // 10mm and 1cm are the same length, so one value serves for both axes.
    const double c = 10 * 2.834653369727658;
    EXPECT_NEAR((left + right) / 2, c, 1e-5);
    EXPECT_NEAR((bottom + top) / 2, c, 1e-5);
}

TEST_F(PlaneCli, RefusesUnknownPlanesAndLengths) {
    // The last word is converted before its range is checked: 2m is 2000 mm and too large, though
    // the message quotes it as typed.
    const struct {
        std::vector<std::string> operation;
        const char* message;
    } cases[] = {
        {{"iso-rect", "front", "0", "0", "1", "1"}, "Ebene muss left, right oder top sein: front"},
        {{"iso-circle", "top", "0", "x", "1"}, "Y ist keine Länge: x"},
        // The diameters the "Isokreis..." dialog takes.
        {{"iso-circle", "top", "0", "0", "0"}, "Durchmesser muss zwischen 1 und 1000 mm liegen: 0"},
        {{"iso-circle", "left", "0", "0", "-5"}, "Durchmesser muss zwischen 1 und 1000 mm liegen: -5"},
        {{"iso-circle", "right", "0", "0", "2m"}, "Durchmesser muss zwischen 1 und 1000 mm liegen: 2m"},
    };
    for (const auto& c : cases) {
        const CliRun run = Apply(c.operation);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

} // namespace
