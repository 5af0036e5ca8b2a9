// velmar-cli apply with the editing operations: isometric projection, selection, grouping,
// combining, text to path, hotspot, delete, arrange, property scripts and node operations.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmar::clitest;

// Runs chains of editing operations on small stored drawings and compares pieces of the written
// text. Apply starts from the stored input, so neither changes nor selection carry over from one
// call to the next; within a call, the operations run in order on a shared selection. The output
// name is fixed, so Written and Has see the result of the latest successful Apply. That is why the
// calls are wrapped in ASSERT_EQ: after a failure the checks would look at an older result or
// none.
std::string Data(const std::string& name) {
    return std::string(VELMAR_TEST_DATA) + "/editing/" + name;
}

class EditingCliTest : public CliFixture {
protected:
    std::string Out() const { return Scratch("out.velMar"); }

    // Runs apply on a file of tests/data/editing; returns the exit code, keeps stderr.
    int Apply(const std::string& input, const std::vector<std::string>& operations) {
        std::vector<std::string> args = {"apply", Data(input), Out()};
        args.insert(args.end(), operations.begin(), operations.end());
        const CliRun run = Cli(args);
        // Kept in a member so that a failed assertion can print it; the next call overwrites it.
        error = run.err;
        return run.exitCode;
    }
    // The written drawing, with plain line ends.
    std::string Written() const {
        // Drawings are written with CR LF; without the CR the expected texts can use plain \n.
        std::string text = Content(Out()), plain;
        for (char c : text)
            if (c != '\r')
                plain += c;
        return plain;
    }
    bool Has(const std::string& text) const { return Written().find(text) != std::string::npos; }

    std::string error;
};

TEST_F(EditingCliTest, IsoLeftGivesTheWorkedExamples) {
    // Left maps an offset (x, y) from the centre to (0.8660 x, y - x / 2): the corner (-5, -5)
    // becomes (-4.3301, -5 + 2.5 = -2.5). The deselect is needed because select-name adds to the
    // selection, and two objects projected together would be grouped.
    ASSERT_EQ(Apply("square-and-line.velMar", {"select-name", "square", "iso", "left", "deselect",
                                               "select-name", "line", "iso", "left"}),
              0)
        << error;
    // The file keeps four decimals of -4.330127, 4.330127, 0.669873 and 9.330127.
    EXPECT_TRUE(Has("M\t-4.3301\t-2.5\nL\t4.3301\t-7.5\nL\t4.3301\t2.5\nL\t-4.3301\t7.5\n")) << Written();
    // The line keeps its midpoint (5, 0): 5 - 4.330127 = 0.669873 and 5 + 4.330127 = 9.330127.
    EXPECT_TRUE(Has("M\t0.6699\t2.5\nL\t9.3301\t-2.5\n")) << Written();
}

TEST_F(EditingCliTest, IsoOfTwoObjectsGroupsThemAndBackRestoresASymmetricFigure) {
    ASSERT_EQ(Apply("square-and-line.velMar", {"select-all", "iso", "right"}), 0) << error;
    // The new group has no name, which leaves a space at the end of its line.
    EXPECT_TRUE(Has("\nGroup \n\nPathObject square\n")) << Written();
    EXPECT_TRUE(Has("GroupEnd\n")) << Written();
    // The square lies evenly around (0, 0), so its centre stays there through both steps and the
    // corners return to whole numbers.
    ASSERT_EQ(Apply("square-and-line.velMar", {"select-name", "square", "iso", "top2", "iso", "from-top2"}),
              0)
        << error;
    EXPECT_TRUE(Has("M\t-5\t-5\nL\t5\t-5\nL\t5\t5\nL\t-5\t5\n")) << Written();
}

TEST_F(EditingCliTest, GroupUngroupAndArrange) {
    ASSERT_EQ(Apply("objects.velMar", {"select-name", "c", "select-name", "p", "group"}), 0) << error;
    EXPECT_TRUE(Has("\nGroup \n\nPathObject c\n")) << Written();
    // Groups are not found by name; the drawing holds the group G above the path "below".
    ASSERT_EQ(Apply("group.velMar", {"select-name", "below", "arrange", "111", "deselect", "select-all",
                                     "deselect", "select-name", "a", "arrange", "1"}),
              0)
        << error;
    const std::string text = Written();
    // Objects are written in stacking order, so comparing positions in the text compares which
    // lies above which.
    EXPECT_LT(text.find("Group G"), text.find("PathObject below")) << text;
    EXPECT_LT(text.find("Group inner"), text.find("PathObject a")) << text;
}

TEST_F(EditingCliTest, UngroupReleasesTheMembersOnTopOfTheLayer) {
    // With "below" deleted, select-all takes what remains, the group G. Ungroup opens one level: G
    // disappears, the group inner inside it stays.
    ASSERT_EQ(Apply("group.velMar", {"select-name", "below", "delete", "select-all", "ungroup"}), 0) << error;
    const std::string text = Written();
    EXPECT_EQ(text.find("Group G"), std::string::npos) << text;
    EXPECT_NE(text.find("Group inner"), std::string::npos) << text;
    EXPECT_EQ(text.find("PathObject below"), std::string::npos) << text;
}

TEST_F(EditingCliTest, CombineUncombineTextToPathHotspotDelete) {
    ASSERT_EQ(Apply("objects.velMar", {"select-name", "c", "uncombine"}), 0) << error;
    // Before, a second M followed this piece within one object; after uncombine the pieces no
    // longer follow each other directly.
    EXPECT_EQ(Written().find("M\t20\t50\nL\t30\t50\nM"), std::string::npos) << Written();
    ASSERT_EQ(Apply("objects.velMar", {"select-name", "c", "select-name", "p", "combine"}), 0) << error;
    EXPECT_FALSE(Has("PathObject p")) << Written();
    // Combining appends the nodes of p behind those of c: c ends at (50, 50) and p begins at (0,
    // 100) with its own M.
    EXPECT_TRUE(Has("L\t50\t50\nM\t0\t100\n")) << Written();
    ASSERT_EQ(Apply("objects.velMar", {"select-name", "T", "text-to-path"}), 0) << error;
    EXPECT_FALSE(Has("\nText ")) << Written();
    ASSERT_EQ(Apply("objects.velMar", {"select-name", "p", "hotspot"}), 0) << error;
    // Path p runs flat from (0, 100) to (40, 100); half the pen width on every side gives left
    // -0.5, top 100.5, right 40.5, bottom 99.5.
    EXPECT_TRUE(Has(" -0.5 100.5 40.5 99.5\n")) << Written(); // the bounds with the pen width 1
    ASSERT_EQ(Apply("objects.velMar", {"select-all", "delete"}), 0) << error;
    EXPECT_FALSE(Has("PathObject")) << Written();
}

TEST_F(EditingCliTest, PropertyScriptsReachIntoNestedGroups) {
    // The script is one argument with a command per line; the quoting in the fixture carries the
    // line ends through the shell.
    ASSERT_EQ(
        Apply("group.velMar", {"select-all", "property", "SetStrokeColor 00FF00\nSetPenWidth 2\nSetName n"}),
        0)
        << error;
    const std::string text = Written();
    EXPECT_TRUE(Has("PathObject n\nStrokeColor 00FF00\nPenWidth 2\n")) << text;
    EXPECT_TRUE(Has("Group G\n")) << text;     // groups keep their names
    EXPECT_TRUE(Has("Group inner\n")) << text; // also nested ones
    EXPECT_EQ(text.find("PathObject a"), std::string::npos) << text;
    EXPECT_EQ(text.find("PathObject b"), std::string::npos) << text;
}

TEST_F(EditingCliTest, NodeOperationsOnTheFirstSelectedPath) {
    // Nodes count from 0. Path p has five, at x = 0, 10, 20, 30, 40 and y = 100, so deleting 1 and
    // 2 leaves 0, 30 and 40.
    ASSERT_EQ(Apply("objects.velMar", {"select-name", "p", "nodes-select", "1", "2", "node-delete"}), 0)
        << error;
    EXPECT_TRUE(Has("PathObject p\nM\t0\t100\nL\t30\t100\nL\t40\t100\n")) << Written();
    ASSERT_EQ(Apply("objects.velMar", {"select-name", "p", "nodes-select", "2", "node-to-curve"}), 0)
        << error;
    // The line arriving at node 2 becomes the curve, with control points a third and two thirds
    // along it. The writer rounds, as 0.669873 to 0.6699 shows, so 16.6666 means the computed
    // value lies slightly below the exact two thirds.
    EXPECT_TRUE(Has("L\t10\t100\nC\t13.3333\t100\t16.6666\t100\t20\t100\n")) << Written();
    ASSERT_EQ(Apply("objects.velMar", {"select-name", "p", "node-insert", "25", "100.5"}), 0) << error;
    // The given point lies 0.5 off the path; the new node is put on the line at (25, 100).
    EXPECT_TRUE(Has("L\t20\t100\nL\t25\t100\nL\t30\t100\n")) << Written();
    ASSERT_EQ(Apply("objects.velMar", {"select-name", "p", "nodes-select", "2", "node-split"}), 0) << error;
    // Splitting doubles the node: one piece ends at (20, 100) and the next begins there.
    EXPECT_TRUE(Has("L\t20\t100\nM\t20\t100\nL\t30\t100\n")) << Written();
    ASSERT_EQ(Apply("objects.velMar", {"select-name", "p", "nodes-select", "0", "4", "node-join-line"}), 0)
        << error;
    // Joining the two ends adds a line back to the start and closes the path.
    EXPECT_TRUE(Has("L\t40\t100\nL\t0\t100\nClosePath\n")) << Written();
}

TEST_F(EditingCliTest, OperationsThatCannotApplyDoNothing) {
    // Nothing is selected for any of these, as no object is named nobody. The run still succeeds
    // and writes the drawing with p unchanged and no hotspot.
    ASSERT_EQ(Apply("objects.velMar", {"group", "ungroup", "combine", "iso", "right", "node-reduce", "delete",
                                       "nodes-select", "3", "select-name", "nobody", "hotspot"}),
              0)
        << error;
    EXPECT_TRUE(Has("PathObject p\nM\t0\t100\nL\t10\t100\n")) << Written();
    EXPECT_FALSE(Has("Hotspot")) << Written();
}

TEST_F(EditingCliTest, BadArgumentsAreUsageErrorsAndWriteNothing) {
    const std::vector<std::vector<std::string>> cases = {
        {"iso", "sideways"},
        {"iso"},
        {"arrange", "up"},
        {"property"},
        {"select-name"},
        {"nodes-select", "x"},
        {"node-insert", "1"},
        {"node-insert", "1", "y"},
        // Only the four stacking steps; a number beyond int must not wrap to one of them.
        {"arrange", "0"},
        {"arrange", "5"},
        {"arrange", "4294967297"},
        {"arrange", "-112"},
    };
    for (const auto& operations : cases) {
        // Names the operation in the failure message, since the checks in the loop look the same
        // for every case.
        SCOPED_TRACE(operations.front());
        EXPECT_EQ(Apply("objects.velMar", operations), 2);
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(fs::exists(Out()));
    }
}

} // namespace
