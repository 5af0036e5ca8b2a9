// Group: insertion by parent id and id, detaching, counting, searching, removing, hit testing.
#include "model/Group.h"
#include "model/Document.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

// Builds a small tree of document, layer, group and two lines, then checks how groups place, find,
// count and release their children. Insert carries most of the rules: the parent id and index
// choose the place, and the last argument proposes an id that is used only if it is free. The
// document supplies fresh ids and holds the selection, so removing objects from the tree also has
// to update it. Objects are created with new and handed over to the container they are inserted
// into.
PathObject* NewLine(double x1, double y1, double x2, double y2) {
    auto* path = new PathObject;
    path->MoveTo(x1, y1);
    path->LineTo(x2, y2);
    return path;
}

// The lines lie at y = 0 and y = 1, so hits and bounds can tell them apart. The layer and group
// pointers merely refer into the tree held by doc.
struct GroupFixture : ::testing::Test {
    void SetUp() override {
        layer = doc.CurrentLayer();
        group = new Group;
        // Parent id 0, index -1 and id 0 mean: append to the receiver and draw a new id.
        layer->Insert(group, &doc, false, 0, -1, 0);
        group->Insert(NewLine(0, 0, 1, 0), &doc, false, 0, -1, 0);
        group->Insert(NewLine(0, 1, 1, 1), &doc, false, 0, -1, 0);
    }
    Document doc;
    Layer* layer = nullptr;
    Group* group = nullptr;
};

TEST_F(GroupFixture, InsertIntoANamedContainerWithAFreeId) {
    PathObject* path = NewLine(5, 5, 6, 6);
    // The call goes to the document, but the parent id directs the path into the group, where
    // index 1 puts it between the two lines. The true argument also selects it.
    doc.Insert(path, &doc, true, group->GetId(), 1, 40);
    EXPECT_EQ(path->GetParent(), group);
    EXPECT_EQ(group->IndexOf(path), 1);
    EXPECT_EQ(path->GetId(), 40u);
    ASSERT_EQ(doc.Selection.Count(), 1u);
    EXPECT_EQ(doc.Selection[0], path);
}

TEST_F(GroupFixture, InsertWithATakenIdAppendsToTheReceiverWithANewId) {
    const u32 taken = group->ChildAt(0)->GetId();
    PathObject* path = NewLine(5, 5, 6, 6);
    // A taken id voids the whole request: group and index 0 are ignored too, and the path lands
    // behind the group in the layer.
    layer->Insert(path, &doc, false, group->GetId(), 0, taken);
    EXPECT_EQ(path->GetParent(), layer);
    EXPECT_EQ(layer->IndexOf(path), 1);
    // The counter holds the last id given out, not the next one.
    EXPECT_EQ(path->GetId(), doc.GetIdCounter());
    EXPECT_NE(path->GetId(), taken);
}

TEST_F(GroupFixture, InsertUnderAPathOrAnUnknownIdAppendsToTheReceiver) {
    const u32 pathId = group->ChildAt(0)->GetId();
    PathObject* path = NewLine(5, 5, 6, 6);
    // A path cannot hold children, so the receiver takes the object at its end and ignores index
    // 0. The free id 90 is still honoured.
    layer->Insert(path, &doc, false, pathId, 0, 90);
    EXPECT_EQ(path->GetParent(), layer);
    EXPECT_EQ(layer->IndexOf(path), 1);
    EXPECT_EQ(path->GetId(), 90u);

    PathObject* stray = NewLine(5, 5, 6, 6);
    layer->Insert(stray, &doc, false, 12345, 0, 91);
    EXPECT_EQ(layer->IndexOf(stray), 2);
}

TEST_F(GroupFixture, InsertAtTheReceiversOwnIdHonoursTheIndex) {
    PathObject* path = NewLine(5, 5, 6, 6);
    // Naming the receiver by its own id makes the index count, unlike the fallback cases, which
    // append.
    group->Insert(path, &doc, false, group->GetId(), 0, 70);
    EXPECT_EQ(group->IndexOf(path), 0);
    PathObject* last = NewLine(5, 5, 6, 6);
    // An index past the end is cut back to it: with three children present, 99 becomes 3.
    group->Insert(last, &doc, false, group->GetId(), 99, 71);
    EXPECT_EQ(group->IndexOf(last), 3);
}

TEST_F(GroupFixture, DetachKeepsTheObjectAndItsId) {
    GraphicObject* child = group->ChildAt(0);
    const u32 id = child->GetId();
    // Detach hands the object back alive, without a parent but with its id, so that it can be
    // inserted elsewhere as the same object.
    EXPECT_EQ(group->Detach(child), child);
    EXPECT_EQ(group->ChildCount(), 1u);
    EXPECT_EQ(child->GetParent(), nullptr);
    layer->Insert(child, &doc, false, 0, -1, 0);
    EXPECT_EQ(child->GetId(), id);
    EXPECT_EQ(child->GetParent(), layer);
    Hotspot stranger;
    // An object that is not a child comes back unchanged, so the return value does not tell
    // whether anything was detached.
    EXPECT_EQ(group->Detach(&stranger), &stranger);
    EXPECT_EQ(layer->ChildCount(), 2u);
}

TEST_F(GroupFixture, CountsDescribesAndSelectsAsAWhole) {
    String text;
    EXPECT_STREQ(group->Describe(text), "Gruppe mit 2 Objekten");
    EXPECT_STREQ(layer->Describe(text), "Gruppe mit 1 Objekten");
    // Containers count the objects below them and not themselves: the layer reports the two lines,
    // and an empty group reports 0.
    EXPECT_EQ(layer->CountObjects(), 2u);
    EXPECT_EQ(Group().CountObjects(), 0u);
    EXPECT_EQ(group->Kind(), ObjectKind::Group);
    EXPECT_EQ(layer->Kind(), ObjectKind::Layer);

    // Selecting a group passes the flag on to its children, and deselecting takes it back from
    // them.
    group->SetSelected(true);
    EXPECT_TRUE(group->ChildAt(0)->IsSelected());
    EXPECT_TRUE(group->ChildAt(1)->IsSelected());
    group->SetSelected(false);
    EXPECT_FALSE(group->ChildAt(1)->IsSelected());
}

TEST_F(GroupFixture, SearchesAskChildrenLastToFirstAndRespectHidden) {
    group->SetName("Gruppe");
    group->ChildAt(0)->SetName("Teil");
    group->ChildAt(1)->SetName("Teil");
    // Both children carry the same name, and the later one, which lies on top, is found.
    EXPECT_EQ(doc.FindByName("Teil", false), group->ChildAt(1));
    EXPECT_EQ(doc.FindByName("Gruppe", false), nullptr);    // groups are not found by name
    EXPECT_EQ(group->FindByName("Gruppe", false), nullptr); // never its own name
    EXPECT_EQ(doc.FindById(group->GetId(), false), group);
    EXPECT_EQ(doc.FindById(1, false), &doc);

    group->SetHidden(true);
    // A hidden group hides its whole subtree from searches, although the children are not hidden
    // themselves.
    EXPECT_EQ(doc.FindByName("Teil", false), nullptr);
    EXPECT_EQ(doc.FindByName("Teil", true), group->ChildAt(1));
    EXPECT_EQ(doc.FindById(group->ChildAt(0)->GetId(), false), nullptr);
    EXPECT_EQ(layer->RemoveChild(group, false), 1u); // the layer itself is visible
}

TEST_F(GroupFixture, RemoveChildOnlyTakesDirectChildren) {
    GraphicObject* nested = group->ChildAt(0);
    // The line is a grandchild of the layer, and removal does not descend.
    EXPECT_EQ(layer->RemoveChild(nested, false), 0u);
    EXPECT_EQ(group->ChildCount(), 2u);
    group->SetHidden(true);
    // Here the receiver itself is hidden and refuses unless the second argument is true.
    EXPECT_EQ(group->RemoveChild(nested, false), 0u);
    EXPECT_EQ(group->RemoveChild(nested, true), 1u);
    EXPECT_EQ(group->ChildCount(), 1u);
}

TEST_F(GroupFixture, RemovingAGroupDeselectsItsSelectedChildren) {
    GraphicObject* child = group->ChildAt(1);
    // Only the child is in the selection, not the group being removed. The removal has to look
    // below the group, or the selection would keep a pointer to an object that has left the tree.
    doc.Selection.Append(child);
    child->SetSelected(true);
    EXPECT_EQ(layer->RemoveChild(group, false), 1u);
    EXPECT_EQ(doc.Selection.Count(), 0u);
}

TEST_F(GroupFixture, HitTestReturnsTheGroupAndTheLayerTheTopmostAnswer) {
    // The point lies on the second line, yet the group answers with itself, so a click picks the
    // group as a whole.
    EXPECT_EQ(group->HitTest(0.5, 1, 0.1), group);
    EXPECT_EQ(layer->HitTest(0.5, 1, 0.1), group);
    // Same geometry as the second line, but inserted after the group and therefore above it.
    PathObject* top = NewLine(0, 1, 1, 1);
    layer->Insert(top, &doc, false, 0, -1, 0);
    EXPECT_EQ(layer->HitTest(0.5, 1, 0.1), top);
    EXPECT_EQ(layer->HitTest(0.5, 5, 0.1), nullptr);
    group->SetHidden(true);
    EXPECT_EQ(group->HitTest(0.5, 0, 0.1), nullptr);
    layer->SetHidden(true);
    EXPECT_EQ(layer->HitTest(0.5, 1, 0.1), nullptr);
}

TEST_F(GroupFixture, BoundsMergeChildrenWithExtentOnly) {
    group->Insert(new PathObject, &doc, false, 0, -1, 0); // no nodes, no extent
    Rect box;
    // The return value counts all three children, while the box covers just the two lines that
    // have an extent.
    EXPECT_EQ(group->GetBounds(box, false), 3u);
    EXPECT_EQ(box, (Rect{0, 1, 1, 0}));

    Group lonely;
    lonely.Insert(new PathObject, nullptr, false, 0, -1, 0);
    Rect untouched{7, 8, 9, 6};
    // A nonzero answer does not prove that the box was written: the one child has no extent, so
    // the old values remain.
    EXPECT_EQ(lonely.GetBounds(untouched, true), 1u);
    EXPECT_EQ(untouched, (Rect{7, 8, 9, 6}));
    Group empty;
    EXPECT_EQ(empty.GetBounds(untouched, true), 0u);
}

TEST_F(GroupFixture, TransformReachesEveryChild) {
    group->Transform(Matrix{1, 0, 0, 1, 10, 20});
    Rect box;
    group->GetBounds(box, false);
    // The box {0, 1, 1, 0} moves by 10 in x and 20 in y, which gives {10, 21, 11, 20}.
    EXPECT_EQ(box, (Rect{10, 21, 11, 20}));
}

} // namespace
} // namespace velmar
