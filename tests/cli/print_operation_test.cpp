// velmar-cli apply … print: the exact coordinates after an operation, here the isometric
// projection of a square of side 10 about its centre.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmar::clitest;

using PrintOperation = CliFixture;

// Projects a named square in each of three modes and compares the printed nodes as text, so
// rounding and column layout count as well as the values.
TEST_F(PrintOperation, IsoProjectionsToSixDecimals) {
    // With k = 0.866025, left maps (x, y) to (kx, y - x/2): the corner (-5, -5) becomes
    // (-4.330127, -2.5). For top1 it is (k(x - y), (x + y)/2), which gives (0, -5).
    const struct {
        const char* mode;
        const char* nodes;
    } cases[] = {
        {"left", "  0 6 -4.330127 -2.500000\n  1 2 4.330127 -7.500000\n"
                 "  2 2 4.330127 2.500000\n  3 2 -4.330127 7.500000\n"},
        {"top1", "  0 6 0.000000 -5.000000\n  1 2 8.660254 0.000000\n"
                 "  2 2 0.000000 5.000000\n  3 2 -8.660254 0.000000\n"},
        {"top2", "  0 6 -8.660254 0.000000\n  1 2 0.000000 -5.000000\n"
                 "  2 2 8.660254 0.000000\n  3 2 0.000000 5.000000\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli({"apply", std::string(VELMAR_TEST_DATA) + "/editing/square-and-line.velMar",
                                Scratch("out.velMar"), "select-name", "square", "iso", c.mode, "print"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Searching for the heading together with the nodes ties these four lines to the start of
        // a path of 5 nodes.
        EXPECT_NE(run.out.find(std::string("Pfad mit 5 Knoten\n") + c.nodes), std::string::npos)
            << c.mode << ":\n"
            << run.out;
    }
}

} // namespace
