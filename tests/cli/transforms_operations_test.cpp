// velmar-cli apply with the transform maps and the shape generators: the worked values come out
// of the written file, and values the dialogs would not accept are refused.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace velmar::clitest;

// Runs apply with the words of one or more operations, reads the node lines back from the native
// file it wrote, and compares them with values worked out by hand. SetUp writes an empty drawing
// for the generators and a box for the maps. Apply is the way every test takes: it removes the
// last result, runs the tool, and leaves the message in error and the nodes with the caller.
// Coordinates are in points, so 10 mm appears as 28.3465. A generated figure is selected at once
// and can be mapped by the next words, while the box needs select-all first.
struct Node {
    char kind; // 'M', 'L' or 'C' (each control point and end point of a curve counts)
    double x, y;
};

// The node lines of a native file, in order.
std::vector<Node> Nodes(const std::string& text) {
    std::vector<Node> nodes;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // A node line is one letter and a tab. That leaves out words such as Layer and single
        // letters such as B.
        if (line.size() < 2 || line[1] != '\t' || (line[0] != 'M' && line[0] != 'L' && line[0] != 'C'))
            continue;
        std::istringstream fields(line.substr(2));
        double x = 0, y = 0;
        // A curve line holds several pairs, and each becomes a node of its own with the letter of
        // the line. A curve therefore adds three nodes.
        while (fields >> x >> y)
            nodes.push_back({line[0], x, y});
    }
    return nodes;
}

class TransformsCli : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        std::ofstream(Path("empty.velMar"), std::ios::binary) << "Velmar Version 1.0\r\n\r\nVelmarEnd\r\n";
        std::ofstream(Path("box.velMar"), std::ios::binary)
            << "Velmar Version 1.0\r\n\r\nLayer EVP \r\n\r\nM\t0\t0\r\nL\t100\t0\r\nL\t100\t50\r\n"
               "L\t0\t50\r\nClosePath\r\nB\r\n\r\nVelmarEnd\r\n";
    }
    std::string Path(const std::string& name) const { return Scratch(name); }

    // Runs apply on a drawing of the folder (the empty one unless named); the exit code, with the
    // nodes of the result in nodes.
    int Apply(const std::vector<std::string>& operations, std::vector<Node>& nodes,
              const std::string& drawing = "empty.velMar") {
        // A test calls this several times, and a refused run must not appear to have written the
        // file of the run before.
        fs::remove(Path("out.velMar"));
        std::vector<std::string> args = {"apply", Path(drawing), Path("out.velMar")};
        args.insert(args.end(), operations.begin(), operations.end());
        const CliRun run = Cli(args);
        error = run.err;
        // The nodes are empty both for a missing file and for a drawing without paths, so the exit
        // code has to be checked along with them.
        nodes = fs::exists(Path("out.velMar")) ? Nodes(Content(Path("out.velMar"))) : std::vector<Node>();
        return run.exitCode;
    }

    std::string error;
};

// The default tolerance suits expected values that are rounded to four decimals.
void ExpectNode(const Node& node, char kind, double x, double y, double tolerance = 1e-4) {
    EXPECT_EQ(node.kind, kind);
    EXPECT_NEAR(node.x, x, tolerance);
    EXPECT_NEAR(node.y, y, tolerance);
}

TEST_F(TransformsCli, PolygonDefaultsGiveSixNodesWithTheLastCornerOnTop) {
    std::vector<Node> nodes;
    ASSERT_EQ(Apply({"polygon", "5", "10mm"}, nodes), 0) << error;
    // Five corners and the return to the first. The corners run clockwise in steps of 72° from
    // 18°, where 28.3465 · cos 18° = 26.9592, so the fifth lies at 90°.
    ASSERT_EQ(nodes.size(), 6u);
    ExpectNode(nodes[0], 'M', 26.9592, 8.7596);
    ExpectNode(nodes[4], 'L', 0, 28.3465);
    ExpectNode(nodes[5], 'L', 26.9592, 8.7596);
}

TEST_F(TransformsCli, PolygonWordsChooseTheFiguresAndTheStart) {
    std::vector<Node> nodes;
    ASSERT_EQ(Apply({"polygon", "4", "1cm", "spokes", "start", "left"}, nodes), 0) << error;
    // Each spoke is a path of its own with an M and an L, and no outline is added.
    ASSERT_EQ(nodes.size(), 8u);           // four spokes only
    ExpectNode(nodes[1], 'L', 0, 28.3465); // the first corner a quarter after the left point
}

TEST_F(TransformsCli, CircleDefaultsGiveThirteenNodes) {
    std::vector<Node> nodes;
    ASSERT_EQ(Apply({"circle", "10mm", "0", "0"}, nodes), 0) << error;
    // One start node and four quarter curves of three nodes each.
    ASSERT_EQ(nodes.size(), 13u);
    ExpectNode(nodes[0], 'M', 28.3465, 0);
    ExpectNode(nodes[12], 'C', 28.3465, 0);
}

TEST_F(TransformsCli, SineDefaultsEndAtTwoPiTimesTheAmplitude) {
    std::vector<Node> nodes;
    ASSERT_EQ(Apply({"sine", "20mm", "0", "360", "axes"}, nodes), 0) << error;
    // The factor turns millimetres into points, so this is the amplitude of 20 mm.
    const double a = 20 * 2.834653369727658;
    // Four nodes for the axes, the start of the curve, and four curves of three nodes. The sine
    // thus begins at index 4 and ends at 16.
    ASSERT_EQ(nodes.size(), 4u + 1u + 12u);
    ExpectNode(nodes[4], 'M', 0, 0);
    ExpectNode(nodes[16], 'C', 2 * std::numbers::pi * a, 0, 1e-3);
}

TEST_F(TransformsCli, SpiralQuartersEndOnOrInsideTheRadius) {
    std::vector<Node> nodes;
    ASSERT_EQ(Apply({"spiral", "56mm", "1cm", "archimedean"}, nodes), 0) << error;
    // A turn adds 10 mm, so 22 quarters reach 55 mm and a 23rd would pass 56 mm with 57.5. Five
    // and a half turns end on the left, hence the negative x below.
    ASSERT_EQ(nodes.size(), 1u + 22u * 3u);
    ExpectNode(nodes.back(), 'C', -5.5 * 10 * 2.834653369727658, 0, 1e-3);
    // Every third node is the end point of a curve. The control points between them are left out,
    // as they may lie outside the radius.
    for (std::size_t i = 3; i < nodes.size(); i += 3)
        EXPECT_LE(std::hypot(nodes[i].x, nodes[i].y), 56 * 2.834653369727658);
    ASSERT_EQ(Apply({"spiral", "50mm", "2", "logarithmic"}, nodes), 0) << error;
    ExpectNode(nodes.front(), 'M', 1, 0);
    // The radius doubles with each turn from 1, so seven turns give 128. A further quarter would
    // give about 152, beyond the 141.7 points of 50 mm.
    ExpectNode(nodes.back(), 'C', 128, 0);
}

TEST_F(TransformsCli, CylinderWrapsAFigureOfWidthHundred) {
    // A circle of radius 50 points spans −50..50 about the origin. Its top (dx = 0, dy = 50) goes to
    // (13.783156, −7.957709 + 49.99976) and lands on whole points.
    std::vector<Node> nodes;
    // A width of 100 goes once round, which makes the cylinder radius 100 / 2π = 15.9155. The
    // front lies at 15.9155 · cos 30° = 13.78 and −15.9155 / 2 = −7.96, the back at the same
    // values with opposite signs.
    ASSERT_EQ(Apply({"circle", "50pt", "0", "0", "cylinder", "0"}, nodes), 0) << error;
    ExpectNode(nodes[0], 'M', -14, 8); // dx = 50, the seam at the back
    ExpectNode(nodes[3], 'C', 14, 42);
    ExpectNode(nodes[9], 'C', 14, -58);
    ASSERT_EQ(Apply({"circle", "50pt", "0", "0", "cylinder", "0", "foreshorten"}, nodes), 0) << error;
    ExpectNode(nodes[3], 'C', 11, 34); // (11.253954, −6.497473 + 40.82)
}

TEST_F(TransformsCli, PlaneRotationWorkedValues) {
    // The box 0..100 × 0..50, centre (50, 25).
    std::vector<Node> nodes;
    // With dx and dy taken from the centre, x' = 50 + 0.866·dx and y' = 25 + dy − dx / 2. The
    // corner (0, 0) gives 6.7 and 25, rounded to 7 and 25.
    ASSERT_EQ(Apply({"select-all", "plane", "XY", "X", "0", "Y", "0"}, nodes, "box.velMar"), 0) << error;
    ASSERT_EQ(nodes.size(), 5u);
    ExpectNode(nodes[0], 'M', 7, 25);
    ExpectNode(nodes[1], 'L', 93, -25);
    ExpectNode(nodes[2], 'L', 93, 25);
    ExpectNode(nodes[3], 'L', 7, 75);
    ASSERT_EQ(Apply({"select-all", "plane", "ZY", "X", "0", "Y", "0"}, nodes, "box.velMar"), 0) << error;
    // ZY rises to the right, and its values fit dx − 100 in place of dx: 50 − 129.9 = −80 and 25 −
    // 75 − 25 = −75.
    ExpectNode(nodes[0], 'M', -80, -75);
    ExpectNode(nodes[1], 'L', 7, -25);
    ASSERT_EQ(Apply({"select-all", "plane", "XY", "X", "0", "Y", "0", "foreshorten"}, nodes, "box.velMar"), 0)
        << error;
    // Foreshortening multiplies the distances from the centre by 0.8165: 50 − 43.3 · 0.8165 =
    // 14.6, rounded to 15.
    ExpectNode(nodes[0], 'M', 15, 25);
    ExpectNode(nodes[1], 'L', 85, -16);
}

TEST_F(TransformsCli, PlaneXYTurnsTheBoxAboutItsCentre) {
    // The circle stretched to a 100 × 50 box and moved onto 0..100 × 0..50, centre (50, 25).
    std::vector<Node> nodes;
    // The operations work in the order of the words, each on the result of the one before, so
    // stretch and move have placed the figure before plane measures its centre.
    ASSERT_EQ(Apply({"circle", "50pt", "0", "0", "stretch", "100%", "50", "move", "50pt", "25pt", "plane",
                     "XY", "X", "0", "Y", "0"},
                    nodes),
              0)
        << error;
    ExpectNode(nodes[0], 'M', 93, 0);  // (100, 25)
    ExpectNode(nodes[3], 'C', 50, 50); // (50, 50), the top of the box
    ExpectNode(nodes[6], 'C', 7, 50);  // (0, 25)
    ExpectNode(nodes[9], 'C', 50, 0);  // (50, 0)
}

TEST_F(TransformsCli, AffineMapsAboutTheCentre) {
    std::vector<Node> nodes;
    ASSERT_EQ(Apply({"polygon", "4", "10mm", "rotate", "-45", "ccw"}, nodes), 0) << error;
    ExpectNode(nodes[0], 'M', 20.044, -20.044, 1e-3); // 315° counter-clockwise
    ASSERT_EQ(Apply({"polygon", "4", "10mm", "rotate", "90"}, nodes), 0) << error;
    ExpectNode(nodes[0], 'M', 0, -28.3465); // clockwise by default
    ASSERT_EQ(Apply({"polygon", "4", "10mm", "move", "10", "-5,5mm"}, nodes), 0) << error;
    // A bare 10 counts as millimetres, and the decimal comma is read: −5.5 mm is −15.5906 points.
    ExpectNode(nodes[0], 'M', 2 * 28.34653369727658, -15.5906, 1e-3);
    ASSERT_EQ(Apply({"polygon", "4", "10mm", "shear", "45", "89"}, nodes), 0) << error;
    // x' = x + y, y' = tan 80°·x + y: the Y angle is clamped to 80°.
    ExpectNode(nodes[0], 'M', 28.3465, 28.3465 * std::tan(80 * std::numbers::pi / 180), 1e-3);
    ASSERT_EQ(Apply({"polygon", "4", "10mm", "stretch", "0", "5000"}, nodes), 0) << error;
    ExpectNode(nodes[0], 'M', 0.283465, 0, 1e-4); // 0 % becomes 1 %
    ExpectNode(nodes[1], 'L', 0, -283.465, 1e-3); // 5000 % becomes 1000 %
}

TEST_F(TransformsCli, ValuesTheDialogsRefuseAreBadUsage) {
    std::vector<Node> nodes;
    const std::vector<std::vector<std::string>> refused{
        {"polygon", "2", "10mm"},
        {"polygon", "100", "10mm"},
        {"polygon", "5", "0,5"},
        {"polygon", "5", "2m"},
        {"polygon", "5", "10mm", "start", "middle"},
        {"circle", "1001mm", "0", "0"},
        {"sine", "0", "0", "360"},
        {"spiral", "50mm", "10", "conic"},
        {"rotate", "abc"},
        {"rotate", "30", "sideways"},
        {"move", "1", "furlong"},
        {"plane", "XY", "X", "10", "X", "20"},
        {"plane", "YX", "X", "10", "Y", "20"},
        {"cylinder", "10", "shorter"},
    };
    for (const auto& operation : refused) {
        EXPECT_EQ(Apply(operation, nodes), 2) << operation[0] << " " << operation[1];
        EXPECT_FALSE(fs::exists(Path("out.velMar")));
        // A refusal is a single line on standard error, which one line break proves.
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    }
    ASSERT_EQ(Apply({"polygon", "3", "1m"}, nodes), 0) << error; // the largest radius is accepted
}

TEST_F(TransformsCli, AnUnknownUnitIsTakenAsMillimetresAsInTheDialogs) {
    std::vector<Node> nodes;
    for (const char* radius : {"10 MM", "10furlong", "10", "10 mm"}) {
        ASSERT_EQ(Apply({"polygon", "4", radius}, nodes), 0) << radius << error;
        ExpectNode(nodes[0], 'M', 28.3465, 0);
    }
    // The number and the unknown unit form one word here. As two words, furlong would be the
    // second distance of move, which is refused above.
    ASSERT_EQ(Apply({"polygon", "4", "10mm", "move", "1 furlong", "0"}, nodes), 0) << error;
    ExpectNode(nodes[0], 'M', 28.3465 + 2.83465, 0);
}

TEST_F(TransformsCli, MapsWithoutASelectionChangeNothing) {
    std::vector<Node> nodes;
    ASSERT_EQ(Apply({"rotate", "30", "cylinder", "20", "plane", "ZX", "Y", "30", "Z", "10"}, nodes), 0)
        << error;
    EXPECT_TRUE(nodes.empty());
}

} // namespace
