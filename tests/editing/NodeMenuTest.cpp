// When the entries of the node context menu are enabled.
#include "EditingFixture.h"

#include "editing/DeleteFromDocument.h"
#include "editing/NodeMenu.h"
#include "model/Hotspot.h"
#include "model/Selection.h"

namespace velmar::testing {
namespace {

// Turns the state of the menu entries into a string of flags, so one comparison covers them all
// for a given set of marked nodes. A test puts a path in the document, marks nodes through Select
// and compares the result of Enabled. Enabled reads the selection from the document again on each
// call, so a test can change the marks and ask once more.
class NodeMenuTest : public EditingTest {
protected:
    // Entries 1..9 as a string of 0 and 1.
    std::string Enabled() {
        const NodeSelection nodes = ReadNodeSelection(document);
        std::string flags;
        // Character k, counted from 0, belongs to entry NodeMenuInsert + k. The join test relies
        // on this when it cuts out substr(1, 2).
        for (int entry = NodeMenuInsert; entry <= NodeMenuProperties; ++entry)
            flags += NodeMenuEntryEnabled(nodes, entry) ? '1' : '0';
        return flags;
    }
    // Selects the path as an object first and then marks the nodes. Marks add up, and an empty
    // list leaves a selected path without marked nodes. The path is returned so that creating and
    // selecting it fit in one expression.
    PathObject* Select(PathObject* path, std::initializer_list<int> nodes) {
        AddToSelection(document, path, false);
        for (int i : nodes)
            path->SelectNode(i, false);
        return path;
    }
};

TEST_F(NodeMenuTest, EverythingGreyedWithoutAPath) {
    EXPECT_EQ(Enabled(), "000000000");
    AddToSelection(document, Put(document, FirstLayer(), new Hotspot), false);
    EXPECT_EQ(Enabled(), "000000000");
}

TEST_F(NodeMenuTest, OpenPolyline) {
    // In the flags, the fifth character is split and the sixth is the change to a curve. Row {4}
    // therefore differs from row {2} only in the fifth, and row {1, 2} only in the sixth.
    struct Case {
        std::initializer_list<int> nodes;
        const char* enabled;
    } cases[] = {
        {{}, "100000001"},        // only "Hinzufügen"
        {{2}, "000111011"},       // an inner straight node
        {{4}, "000101011"},       // the last node: nothing to split
        {{0, 4}, "011101011"},    // both ends: join; the start counts with its end
        {{1, 2}, "000110011"},    // two straight ends: no curve
        {{0}, "000100011"},       // the start alone: its subpath's last node is not selected
        {{1, 2, 3}, "000110011"}, // three nodes: no join
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(c.nodes)));
        // Paths of earlier rows stay in the layer, so the selection has to be emptied for the row
        // to see its own path only.
        Deselect(document, nullptr);
        // The rectangle only supplies a path that is already in the layer. Its nodes are replaced
        // by an open line through (0,0), (1,1), (2,4), (3,9) and (4,16).
        PathObject* path = AddRect(0, 0, 0, 0);
        path->ClearNodes();
        for (int i = 0; i < 5; ++i)
            path->AddNode(i, i * i, i == 0 ? NodeMoveTo : NodeLineTo);
        Select(path, c.nodes);
        EXPECT_EQ(Enabled(), c.enabled);
    }
}

TEST_F(NodeMenuTest, StartOfAClosedSubpathSelectsItsClosingNodeToo) {
    PathObject* rect = Select(AddRect(0, 0, 10, 10), {0});
    EXPECT_EQ(Enabled(), "000111011"); // closing node has the close bit: no join, but split
    const NodeSelection nodes = ReadNodeSelection(document);
    EXPECT_EQ(nodes.path, rect);
    // Only node 0 was asked for. The rectangle has nodes 0 to 4, and marking its start marks node
    // 4 with it.
    EXPECT_EQ(nodes.count, 2u);
    EXPECT_EQ(nodes.first, 0);
    EXPECT_EQ(nodes.second, 4);
}

TEST_F(NodeMenuTest, CurveEndsOfferInLinie) {
    auto* path = Put(document, FirstLayer(), new PathObject);
    path->MoveTo(0, 0);
    path->CurveTo({1, 1}, {2, 1}, {3, 0});
    path->LineTo(5, 0);
    // The curve adds three nodes, so node 0 is the start, 3 the end of the curve and 4 the end of
    // the line.
    Select(path, {3});
    EXPECT_EQ(Enabled(), "000110111");
    EXPECT_TRUE(LineTestHolds(*path));
    EXPECT_FALSE(CurveTestHolds(*path));
    path->SelectNode(4, false);
    EXPECT_FALSE(LineTestHolds(*path));  // a straight end selected as well
    EXPECT_FALSE(CurveTestHolds(*path)); // and a curve end
}

TEST_F(NodeMenuTest, JoinOfTwoSubpathStarts) {
    PathObject* path = AddRect(0, 0, 0, 0);
    path->ClearNodes();
    path->MoveTo(0, 0);
    path->LineTo(1, 0);
    path->MoveTo(5, 0);
    path->LineTo(6, 0);
    Select(path, {0, 2});
    EXPECT_EQ(Enabled().substr(1, 2), "11");
    Deselect(document, nullptr);
    // If marks of the first part were still set, node 0 would count as a third node, and three
    // nodes cannot be joined.
    path->ClearNodeMarks(-1);
    Select(path, {1, 2}); // end of the first, start of the second
    EXPECT_EQ(Enabled().substr(1, 2), "11");
    EXPECT_FALSE(SplitTestHolds(*path)); // node 1 is followed by a move-to
}

} // namespace
} // namespace velmar::testing

namespace velmar::testing {
namespace {

// Runs the commands on an open path with nodes at x = 0, 10, 20 and so on, all at y = 0, so a
// node's x tells which one it was. Polyline selects the path but marks none of its nodes.
class NodeCommandsTest : public EditingTest {
protected:
    PathObject* Polyline(int nodes) {
        auto* path = Put(document, FirstLayer(), new PathObject);
        for (int i = 0; i < nodes; ++i)
            path->AddNode(i * 10, 0, i == 0 ? NodeMoveTo : NodeLineTo);
        AddToSelection(document, path, false);
        return path;
    }
};

TEST_F(NodeCommandsTest, DeleteWithTheNodeToolRemovesSelectedNodesThenAShortPath) {
    PathObject* path = Polyline(5);
    path->SelectNode(1, false);
    path->SelectNode(3, false);
    // Of x = 0, 10, 20, 30, 40 the nodes 0, 20 and 40 remain, so node 1 is now at 20.
    DeleteSelection(document, DeleteTarget::NodesOfPath);
    ASSERT_EQ(FirstLayer().ChildCount(), 1u);
    EXPECT_EQ(path->CountNodes(), 3u);
    EXPECT_EQ(path->GetNode(1), (Point{20, 0}));
    path->SelectNode(0, false);
    path->SelectNode(1, false);
    // Two of the three nodes go. A single node is no path, so the object itself leaves the layer
    // and the selection, and the test no longer reads the pointer.
    DeleteSelection(document, DeleteTarget::NodesOfPath);
    EXPECT_EQ(FirstLayer().ChildCount(), 0u);
    EXPECT_TRUE(document.Selection.IsEmpty());
}

TEST_F(NodeCommandsTest, DeleteWithTheNodeToolLeavesOtherKindsAlone) {
    Group* group = AddGroup({MakeRect(0, 0, 1, 1)});
    AddToSelection(document, group, false);
    DeleteSelection(document, DeleteTarget::NodesOfPath);
    EXPECT_EQ(FirstLayer().ChildCount(), 1u);
    EXPECT_EQ(document.Selection.Count(), 1u);
}

TEST_F(NodeCommandsTest, EntriesRunOnlyWhenEnabled) {
    PathObject* path = Polyline(4);
    EXPECT_FALSE(RunNodeMenuEntry(document, NodeMenuToCurve, {}, document.View.ZoomFactor));
    // OpenPolyline shows this entry enabled for a path without marked nodes, so a false result
    // does not always mean a greyed entry.
    EXPECT_FALSE(RunNodeMenuEntry(document, NodeMenuProperties, {}, document.View.ZoomFactor));
    // The point (15, 1) is beside the line from x = 10 to x = 20. The new node is placed on the
    // line at (15, 0) and becomes node 2.
    EXPECT_TRUE(RunNodeMenuEntry(document, NodeMenuInsert, {15, 1}, document.View.ZoomFactor));
    EXPECT_EQ(path->CountNodes(), 5u);
    EXPECT_EQ(path->GetNode(2), (Point{15, 0}));
    path->SelectNode(2, false);
    EXPECT_FALSE(RunNodeMenuEntry(document, NodeMenuInsert, {25, 1}, document.View.ZoomFactor));
    EXPECT_TRUE(RunNodeMenuEntry(document, NodeMenuToCurve, {}, document.View.ZoomFactor));
    // Two control nodes now come before the end of the segment, which moves it from index 2 to 4.
    // It stays marked, since the next two entries work without marking it again.
    EXPECT_EQ(NodeKind(path->GetNodeType(4)), NodeBezier);
    EXPECT_TRUE(RunNodeMenuEntry(document, NodeMenuToLine, {}, document.View.ZoomFactor));
    EXPECT_EQ(path->CountNodes(), 5u);
    EXPECT_TRUE(RunNodeMenuEntry(document, NodeMenuDelete, {}, document.View.ZoomFactor));
    EXPECT_EQ(path->CountNodes(), 4u);
    EXPECT_EQ(FirstLayer().ChildCount(), 1u);
}

} // namespace
} // namespace velmar::testing
