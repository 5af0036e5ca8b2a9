// Grouping the selection and ungrouping one group.
#include "EditingFixture.h"

#include "editing/Grouping.h"
#include "model/Selection.h"
#include "tests/support/RecordingUi.h"

namespace velmar::testing {
namespace {

using GroupingTest = EditingTest;

TEST_F(GroupingTest, GroupGoesOnTopOfTheLayerOfTheLastSelectedObject) {
    PathObject* a = AddRect(0, 0, 1, 1);
    PathObject* keep = AddRect(5, 5, 6, 6);
    Layer* second = document.NewLayer("B", "");
    PathObject* b = Put(document, *second, MakeRect(2, 0, 3, 1));
    PathObject* top = Put(document, *second, MakeRect(8, 0, 9, 1));
    const u32 idA = a->GetId(), idB = b->GetId();
    // b is added first, but the selection lists a before b because a's layer lies lower. The last
    // object in the list is therefore b, and the group goes to layer "B" although a was the last
    // one added.
    AddToSelection(document, b, false);
    AddToSelection(document, a, false);
    GroupSelection(document);

    ASSERT_EQ(document.Selection.Count(), 1u);
    auto* group = static_cast<Group*>(document.Selection[0]);
    EXPECT_EQ(group->Kind(), ObjectKind::Group);
    EXPECT_EQ(group->GetParent(), second);
    // The rectangle that was already above b is now below the group, since the group goes to the
    // top of the layer and not to b's old place.
    EXPECT_EQ(second->ChildAt(0), top);
    EXPECT_EQ(second->ChildAt(1), group);
    // a has left its own layer for the group, and the unselected rectangle there stays.
    EXPECT_EQ(document.LayerAt(0)->ChildCount(), 1u);
    EXPECT_EQ(document.LayerAt(0)->ChildAt(0), keep);
    ASSERT_EQ(group->ChildCount(), 2u);
    EXPECT_EQ(group->ChildAt(0), a); // selection order, which is document order
    EXPECT_EQ(group->ChildAt(1), b);
    EXPECT_EQ(a->GetParent(), group);
    // Grouping moves the objects themselves, so their ids survive; only the group gets a new,
    // higher id.
    EXPECT_EQ(a->GetId(), idA);
    EXPECT_EQ(b->GetId(), idB);
    EXPECT_GT(group->GetId(), top->GetId());
    EXPECT_TRUE(group->IsSelected());
    EXPECT_EQ(hooks.status, "Gruppe mit 2 Objekten");
}

TEST_F(GroupingTest, UngroupPutsMembersOnTopOfTheLayerAndSelectsThem) {
    PathObject* x = MakeRect(0, 0, 1, 1);
    PathObject* y = MakeRect(2, 0, 3, 1);
    Group* group = AddGroup({x, y});
    // Added after the group, so it lies above it. After ungrouping it is at the bottom, because
    // the members go to the top of the layer instead of taking the group's place.
    PathObject* above = AddRect(5, 5, 6, 6);
    const u32 idX = x->GetId();
    AddToSelection(document, group, false);
    UngroupSelection(document);

    Layer& layer = FirstLayer();
    ASSERT_EQ(layer.ChildCount(), 3u);
    EXPECT_EQ(layer.ChildAt(0), above);
    EXPECT_EQ(layer.ChildAt(1), x);
    EXPECT_EQ(layer.ChildAt(2), y);
    EXPECT_EQ(x->GetId(), idX);
    EXPECT_EQ(document.Selection.Count(), 2u);
    // The members stay in their order inside the group, both in the layer and in the selection.
    EXPECT_EQ(document.Selection[0], x);
    EXPECT_EQ(document.Selection[1], y);
    EXPECT_TRUE(x->IsSelected() && y->IsSelected());
    EXPECT_EQ(hooks.status, "Auswahl mit 2 Objekten");
}

TEST_F(GroupingTest, NestedGroupReleasesIntoTheLayerNotTheOuterGroup) {
    PathObject* x = MakeRect(0, 0, 1, 1);
    auto* inner = new Group;
    Group* outer = AddGroup({inner, MakeRect(3, 3, 4, 4)});
    // inner is already part of the document here, so x goes in through the same call as any other
    // object.
    Put(document, *inner, x);
    AddToSelection(document, inner, false);
    UngroupSelection(document);
    EXPECT_EQ(x->GetParent(), &FirstLayer());
    // The emptied inner group is gone from outer, and only the other rectangle is left in it.
    EXPECT_EQ(outer->ChildCount(), 1u);
    EXPECT_EQ(document.Selection.Count(), 1u);
    EXPECT_EQ(document.Selection[0], x);
}

TEST_F(GroupingTest, UngroupNeedsExactlyOneSelectedGroup) {
    Group* group = AddGroup({MakeRect(0, 0, 1, 1)});
    PathObject* path = AddRect(2, 2, 3, 3);
    AddToSelection(document, group, false);
    AddToSelection(document, path, false);
    // Two objects are selected, so nothing happens even though one of them is a group.
    UngroupSelection(document);
    EXPECT_EQ(group->ChildCount(), 1u);
    EXPECT_EQ(document.Selection.Count(), 2u);
    // A null object clears the whole selection; the count of 1 at the end depends on it.
    Deselect(document, nullptr);
    AddToSelection(document, path, false);
    UngroupSelection(document);
    EXPECT_EQ(document.Selection.Count(), 1u);
}

TEST_F(GroupingTest, TrailingChildrenWithoutLeavesGoWithTheGroup) {
    PathObject* x = MakeRect(0, 0, 1, 1);
    // The second member is a group with nothing in it. It is not released into the layer, so x is
    // the only child left there.
    Group* group = AddGroup({x, new Group});
    AddToSelection(document, group, false);
    UngroupSelection(document);
    EXPECT_EQ(FirstLayer().ChildCount(), 1u);
    EXPECT_EQ(FirstLayer().ChildAt(0), x);
}

// A file keeps kMaxGroupNesting levels; grouping never builds a drawing that would come back
// flattened.
TEST_F(GroupingTest, GroupingStopsAtTheNestingAFileKeeps) {
    // Collects the messages shown to the user, so that a refusal can be checked by its text.
    RecordingUi ui;
    // Grouping adds one level around the deepest object: one below the limit still fits exactly,
    // at the limit it is one too many.
    for (int depth : {kMaxGroupNesting - 1, kMaxGroupNesting}) {
        // Both rounds share one document, so it starts empty again for the child counts below.
        document.Reset();
        Group* outer = AddGroup({});
        Group* inner = outer;
        // outer is level 1 already, so the loop adds depth - 1 groups inside it.
        for (int level = 1; level < depth; ++level)
            inner = Put(document, *inner, new Group);
        Put(document, *inner, MakeRect(0, 0, 1, 1));
        PathObject* other = AddRect(5, 5, 6, 6);
        AddToSelection(document, outer, false);
        AddToSelection(document, other, false);
        ui.messages.clear();
        const bool grouped = GroupSelection(document);
        if (depth < kMaxGroupNesting) {
            EXPECT_TRUE(grouped);
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(FirstLayer().ChildCount(), 1u);
        } else {
            EXPECT_FALSE(grouped);
            EXPECT_EQ(ui.messages,
                      std::vector<std::string>{"Die Gruppe wäre tiefer als 256 Ebenen verschachtelt, mehr "
                                               "als eine Datei halten kann; es wurde nicht gruppiert."});
            // A refusal leaves both objects on the layer and still selected.
            EXPECT_EQ(FirstLayer().ChildCount(), 2u);
            EXPECT_EQ(document.Selection.Count(), 2u);
        }
    }
}

} // namespace
} // namespace velmar::testing
