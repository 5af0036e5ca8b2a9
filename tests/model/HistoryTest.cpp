// The history's bookkeeping: redo steps dropped by a new step, the byte budget, the changed flag
// against the saved state, and steps that record nothing.
#include "model/History.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Selection.h"

#include <gtest/gtest.h>

#include <string>

namespace velmar {
namespace {

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = new PathObject;
        path->MoveTo(0, 0);
        path->LineTo(10, 0);
        document.CurrentLayer()->Insert(path, &document, false, 0, -1, 0);
        document.GetHistory().Clear();
    }

    // One step: the path moves by dx.
    void MovePath(double dx) {
        HistoryStep step(document, *path);
        Matrix m;
        m.PreTranslate(dx, 0);
        path->Transform(m);
    }

    double PathX() { return PathAt(0).GetNode(0).x; }
    PathObject& PathAt(u32 i) { return *static_cast<PathObject*>(document.LayerAt(0)->ChildAt(i)); }

    Document document;
    PathObject* path = nullptr;
    History& history = document.GetHistory();
};

TEST_F(HistoryTest, ANewStepDropsTheStepsTakenBack) {
    MovePath(1);
    MovePath(2);
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(history.CanRedo());
    EXPECT_EQ(PathX(), 1);

    EXPECT_EQ(&PathAt(0), path); // the object keeps its identity
    MovePath(5);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoCount(), 2u);
    EXPECT_FALSE(history.Redo());
    ASSERT_TRUE(history.Undo());
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(PathX(), 0);
    EXPECT_FALSE(history.Undo());
}

TEST_F(HistoryTest, AStepThatChangesNothingIsNotRecorded) {
    { HistoryStep step(document, *path); }
    { HistoryStep step(document, StepScope::Selection); }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.IsChanged());
}

TEST_F(HistoryTest, AStepOpenedInsideAnotherJoinsIt) {
    {
        HistoryStep outer(document, *path);
        MovePath(1);
        MovePath(2);
    }
    EXPECT_EQ(history.UndoCount(), 1u);
    history.Undo();
    EXPECT_EQ(PathX(), 0);
}

TEST_F(HistoryTest, RepeatsOfOneGestureMergeIntoOneStep) {
    auto nudge = [&](const char* key) {
        HistoryStep step(document, *path);
        step.SetMergeKey(key);
        Matrix m;
        m.PreTranslate(1, 0);
        path->Transform(m);
    };
    nudge("nudge");
    nudge("nudge");
    nudge("nudge");
    EXPECT_EQ(history.UndoCount(), 1u);
    nudge("other"); // another gesture
    EXPECT_EQ(history.UndoCount(), 2u);
    history.MarkSaved();
    nudge("other"); // not merged across a save: undo must reach the saved state
    EXPECT_EQ(history.UndoCount(), 3u);
    history.Undo();
    EXPECT_FALSE(history.IsChanged());
    history.Undo();
    history.Undo();
    EXPECT_EQ(PathX(), 0);
    history.Redo();
    EXPECT_EQ(PathX(), 3);
}

TEST_F(HistoryTest, TheBudgetDropsTheOldestStepsFirst) {
    for (int i = 1; i <= 10; ++i)
        MovePath(1);
    const u64 perStep = history.HeldBytes() / 10;
    ASSERT_GT(perStep, 0u);
    history.SetBudget(perStep * 4 + perStep / 2);
    EXPECT_EQ(history.UndoCount(), 4u);
    while (history.Undo()) {
    }
    EXPECT_EQ(PathX(), 6); // the first six moves can no longer be taken back

    history.SetBudget(perStep / 2); // not even one step fits
    EXPECT_EQ(history.UndoCount() + history.RedoCount(), 0u);
}

TEST_F(HistoryTest, KeepsAtLeastAHundredSmallSteps) {
    for (int i = 0; i < 150; ++i)
        MovePath(1);
    EXPECT_GE(history.UndoCount(), 100u);
    EXPECT_LT(history.HeldBytes(), u64{1} << 20);
}

// Cylinder wrap and plane rotation put a multiple selection into a group of their own for the
// length of the step; taking it apart again leaves an empty member behind in it, and the step
// destroys the group. The member lived before the step: undo must get it back, not free it.
TEST_F(HistoryTest, AGroupMadeAndDestroyedWithinAStepTakesNoObjectOfBeforeAlong) {
    Layer& layer = *document.CurrentLayer();
    auto* empty = new Group;
    layer.Insert(empty, &document, false, 0, -1, 0);
    history.Clear();
    AddToSelection(document, empty, false);
    AddToSelection(document, path, false);
    {
        HistoryStep step(document, StepScope::Selection);
        auto* temporary = new Group;
        for (GraphicObject* member : {static_cast<GraphicObject*>(empty), static_cast<GraphicObject*>(path)})
            temporary->Insert(layer.Detach(member), nullptr, false, 0, -1, 0);
        layer.Insert(temporary, &document, false, 0, -1, 0);
        MovePath(5);
        temporary->Detach(path);
        layer.Insert(path, &document, false, 0, -1, 0);
        layer.Discard(layer.Detach(temporary)); // still holds the empty group
    }
    ASSERT_EQ(layer.ChildCount(), 1u);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(history.Undo());
        ASSERT_EQ(layer.ChildCount(), 2u);
        EXPECT_EQ(layer.ChildAt(0), path);
        EXPECT_EQ(layer.ChildAt(1), empty);
        EXPECT_EQ(PathX(), 0);
        ASSERT_TRUE(history.Redo());
        ASSERT_EQ(layer.ChildCount(), 1u);
        EXPECT_EQ(PathX(), 5);
    }
    history.Clear(); // the step owns the empty group again and destroys it once
}

TEST_F(HistoryTest, TheChangedFlagFollowsTheSavedState) {
    EXPECT_FALSE(history.IsChanged());
    MovePath(1);
    EXPECT_TRUE(history.IsChanged());
    history.MarkSaved();
    EXPECT_FALSE(history.IsChanged());

    history.Undo(); // before the saved state
    EXPECT_TRUE(history.IsChanged());
    history.Redo(); // back at it
    EXPECT_FALSE(history.IsChanged());

    MovePath(1);
    history.Undo();
    EXPECT_FALSE(history.IsChanged());
    MovePath(3); // the saved state is still one undo away
    history.Undo();
    EXPECT_FALSE(history.IsChanged());

    history.Undo();
    MovePath(4); // the redo steps that led to the saved state are gone
    history.Undo();
    EXPECT_TRUE(history.IsChanged());

    history.MarkChanged();
    EXPECT_TRUE(history.IsChanged());
    EXPECT_FALSE(history.CanUndo());
    document.Reset(); // New and Open
    EXPECT_FALSE(history.IsChanged());
    EXPECT_FALSE(history.CanRedo());
}

} // namespace
} // namespace velmar
