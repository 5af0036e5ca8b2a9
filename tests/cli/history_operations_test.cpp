// velmar-cli apply with undo and redo: the steps of the operations before them.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmar::clitest;

class HistoryCliTest : public CliFixture {
protected:
    // The drawing written after apply with the operations on tests/data/editing/group.velMar.
    std::string Applied(const std::vector<std::string>& operations,
                        const std::string& drawing = "editing/group.velMar") {
        const std::string out = Scratch("out.velMar");
        std::vector<std::string> args = {"apply", std::string(VELMAR_TEST_DATA) + "/" + drawing, out};
        args.insert(args.end(), operations.begin(), operations.end());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return Content(out);
    }
};

TEST_F(HistoryCliTest, UndoTakesBackAndRedoRepeatsTheOperationsBefore) {
    const std::string original = Applied({"select-all"});
    const std::string moved = Applied({"select-all", "property", "SetPenWidth 3"});
    ASSERT_NE(moved, original);
    // Selecting is no step: undo reaches past it; without a step to take back nothing happens.
    EXPECT_EQ(Applied({"select-all", "property", "SetPenWidth 3", "deselect", "undo"}), original);
    EXPECT_EQ(Applied({"select-all", "property", "SetPenWidth 3", "delete", "undo", "undo", "redo"}), moved);
    EXPECT_EQ(Applied({"undo", "redo", "select-all"}), original);
    // A new step drops what could have been redone.
    EXPECT_EQ(Applied({"select-all", "property", "SetPenWidth 3", "undo", "delete", "redo", "undo"}),
              original);
}

// Both wrap a multiple selection into a group for the length of their step; an empty group among
// the members stays behind in it when it is taken apart.
TEST_F(HistoryCliTest, UndoAfterAWrapOfASelectionWithAnEmptyGroupGetsTheDrawingBack) {
    const std::string drawing = "history/empty-group.velMar";
    const std::string original = Applied({"select-all"}, drawing);
    for (const std::vector<std::string>& wrap :
         {std::vector<std::string>{"cylinder", "30"}, {"plane", "XY", "X", "30", "Y", "20"}}) {
        std::vector<std::string> operations = {"select-all"};
        operations.insert(operations.end(), wrap.begin(), wrap.end());
        const std::string wrapped = Applied(operations, drawing);
        ASSERT_NE(wrapped, original);
        for (const char* step : {"undo", "redo", "undo"})
            operations.push_back(step);
        EXPECT_EQ(Applied(operations, drawing), original);
        operations.push_back("redo");
        EXPECT_EQ(Applied(operations, drawing), wrapped);
    }
}

// A drawing without a layer gets one from the step that adds to it, not from asking whether the
// current layer may take objects: undo leaves it without a layer again.
TEST_F(HistoryCliTest, UndoAfterDrawingIntoADrawingWithoutLayersRemovesTheLayer) {
    const std::string drawing = "history/header-only.velMar";
    const std::string original = Applied({"select-all"}, drawing);
    ASSERT_EQ(original.find("Layer"), std::string::npos) << original;
    EXPECT_EQ(Applied({"circle", "10mm", "0", "360", "undo"}, drawing), original);
    EXPECT_EQ(Applied({"polygon", "5", "10mm", "undo"}, drawing), original);
}

} // namespace
