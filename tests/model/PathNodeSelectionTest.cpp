// Node selection of a path and the index functions over its type list.
#include "model/PathObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace velmar {
namespace {

// A closed square: move-to, three line-to nodes and the closing node back on the start.
void MakeClosedSquare(PathObject& path) {
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.LineTo(10, 10);
    path.LineTo(0, 10);
    // The last corner is far from the start, so closing adds a fifth node at (0, 0) with index 4.
    path.ClosePath();
}

// Start, a Bézier triple, a line: entries 0 | 1 2 3 | 4.
void MakeCurveThenLine(PathObject& path) {
    path.MoveTo(0, 0);
    path.CurveTo({1, 5}, {4, 5}, {5, 0});
    path.LineTo(10, 0);
}

// The type byte also carries the kind and other marks, so the selected bit has to be masked out.
bool Selected(const PathObject& path, u32 i) {
    return (path.GetNodeType(i) & NodeSelected) != 0;
}

TEST(PathNodeSelection, SelectingTheStartOfAClosedSubpathCarriesItsClosingNode) {
    PathObject path;
    MakeClosedSquare(path);
    const u32 last = path.CountNodes() - 1;
    // With true, SelectNode toggles, so the same call further down deselects. The closing node
    // lies on the start, and both must carry the same mark or the corner would be half selected.
    path.SelectNode(0, true);
    EXPECT_TRUE(Selected(path, 0));
    EXPECT_TRUE(Selected(path, last));
    path.SelectNode(0, true);
    EXPECT_FALSE(Selected(path, 0));
    EXPECT_FALSE(Selected(path, last));
    // The exact comparison shows that deselecting clears one bit and keeps the close flag.
    EXPECT_EQ(path.GetNodeType(last), NodeLineTo | NodeClose);

    // With false, the call sets the mark, so repeating it changes nothing.
    path.SelectNode(2, false);
    path.SelectNode(2, false);
    EXPECT_TRUE(Selected(path, 2));
    EXPECT_FALSE(Selected(path, last));
    path.SelectNode(17, false); // out of range changes nothing
    EXPECT_EQ(path.CountSelectedNodes(), 1u);
}

TEST(PathNodeSelection, SelectAllAndClearMarks) {
    PathObject path;
    MakeCurveThenLine(path);
    path.SetNodeType(1, NodeBezier | NodeHandles);
    // Index -1 addresses every entry, control points included.
    path.SelectNode(-1, false);
    for (u32 i = 0; i < path.CountNodes(); ++i)
        EXPECT_TRUE(Selected(path, i)) << i;
    // Clearing removes both the selected and the handle mark and leaves the bare kind.
    path.ClearNodeMarks(1);
    EXPECT_EQ(path.GetNodeType(1), NodeBezier);
    path.ClearNodeMarks(-1);
    EXPECT_EQ(path.CountSelectedNodes(), 0u);
}

TEST(PathNodeSelection, DeselectHandlesReleasesOnlyGrabbedShownHandles) {
    PathObject path;
    MakeCurveThenLine(path);
    path.SetNodeType(1, NodeBezier | NodeHandles | NodeSelected);
    path.SetNodeType(3, NodeBezier | NodeSelected);
    // Only an entry with both marks counts as a grabbed handle. Entry 1 loses its selection but
    // stays shown, and entry 3, which shows no handles, stays selected.
    path.DeselectHandles();
    EXPECT_EQ(path.GetNodeType(1), NodeBezier | NodeHandles);
    EXPECT_EQ(path.GetNodeType(3), NodeBezier | NodeSelected);
}

TEST(PathNodeSelection, RectangleSelectsAnchorsOnly) {
    PathObject path;
    MakeCurveThenLine(path);
    // The rectangle spans x from -1 to 11 and y from 1 to 6. The control points (1, 5) and (4, 5)
    // lie inside, while the anchors at y = 0 lie below it.
    path.SelectNodesInRect(11, 6, -1, 1); // holds both control points and no anchor
    EXPECT_EQ(path.CountSelectedNodes(), 0u);
    EXPECT_FALSE(Selected(path, 1));
    path.SelectNodesInRect(10, -1, 5, 1); // corners in any order, borders included
    EXPECT_TRUE(Selected(path, 3));
    EXPECT_TRUE(Selected(path, 4));
    EXPECT_FALSE(Selected(path, 0));
}

TEST(PathNodeSelection, SyncClosedSelectionPairsStartAndEnd) {
    PathObject path;
    MakeClosedSquare(path);
    const u32 last = path.CountNodes() - 1;
    // Setting the type directly bypasses the pairing done by SelectNode, which gives
    // SyncClosedSelection something to repair. It works from the end to the start as well.
    path.SetNodeType(last, path.GetNodeType(last) | NodeSelected);
    path.SyncClosedSelection();
    EXPECT_TRUE(Selected(path, 0));

    PathObject open;
    MakeCurveThenLine(open);
    open.SelectNode(0, false);
    // In an open path the last node is an anchor of its own, so the mark on the start must not
    // spread to it.
    open.SyncClosedSelection();
    EXPECT_FALSE(Selected(open, 4));
}

TEST(PathNodeSelection, MovingAnAnchorTakesItsControlPoints) {
    PathObject path;
    MakeCurveThenLine(path);
    path.SelectNode(3, false); // the curve's end
    // The anchor (5, 0) goes to (6, 2) and takes along the control point before it, from (4, 5) to
    // (5, 7). The control point (1, 5) belongs to the start node and stays.
    path.MoveSelectedNodes(1, 2);
    const std::vector<Point> expected{{0, 0}, {1, 5}, {5, 7}, {6, 2}, {10, 0}};
    EXPECT_EQ(std::vector<Point>(path.Points().begin(), path.Points().end()), expected);

    PathObject start;
    MakeCurveThenLine(start);
    start.SelectNode(0, false); // the first control point follows the anchor before the triple
    start.MoveSelectedNodes(1, 0);
    EXPECT_EQ(start.GetNode(0), (Point{1, 0}));
    EXPECT_EQ(start.GetNode(1), (Point{2, 5}));
    EXPECT_EQ(start.GetNode(2), (Point{4, 5}));
}

TEST(PathNodeSelection, AGrabbedHandleMovesAlone) {
    PathObject path;
    MakeCurveThenLine(path);
    path.SelectNode(-1, false);
    // A shown and selected handle takes precedence: although all entries are selected, only this
    // one moves, from (4, 5) to (7, 8).
    path.SetNodeType(2, NodeBezier | NodeHandles | NodeSelected);
    path.MoveSelectedNodes(3, 3);
    EXPECT_EQ(path.GetNode(2), (Point{7, 8}));
    EXPECT_EQ(path.GetNode(0), (Point{0, 0}));
    EXPECT_EQ(path.GetNode(3), (Point{5, 0}));
}

TEST(PathNodeSelection, FindNearestNodeSeesControlPointsOnlyWhenShown) {
    PathObject path;
    MakeCurveThenLine(path);
    double dist = 0;
    Point point;
    u8 type = 0;
    // With the handles hidden, the start at distance sqrt(26), about 5.1, beats the anchor (5, 0)
    // at sqrt(41), about 6.4.
    EXPECT_EQ(path.FindNearestNode(1, 5, dist, point, type), 0); // (1, 5) is a hidden handle
    EXPECT_DOUBLE_EQ(dist, std::hypot(1, 5));
    path.SetNodeType(1, NodeBezier | NodeHandles);
    EXPECT_EQ(path.FindNearestNode(1, 5, dist, point, type), 1);
    EXPECT_EQ(dist, 0.0);
    EXPECT_EQ(point, (Point{1, 5}));
    EXPECT_EQ(type, NodeBezier | NodeHandles);

    PathObject empty;
    // Index -1 reports that there was no candidate.
    EXPECT_EQ(empty.FindNearestNode(0, 0, dist, point, type), -1);
}

TEST(PathNodeSelection, FindNearestNodeKeepsTheFirstOfEqualCandidates) {
    PathObject path;
    MakeClosedSquare(path); // the closing node lies on the start
    double dist = 0;
    Point point;
    u8 type = 0;
    // Nodes 0 and 4 are both at distance 0, and the start wins because a later node has to be
    // strictly closer.
    EXPECT_EQ(path.FindNearestNode(0, 0, dist, point, type), 0);
}

TEST(PathNodeSelection, FindNearestEndpointSkipsLaterStarts) {
    PathObject path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.MoveTo(50, 0);
    path.LineTo(60, 0);
    path.LineTo(70, 0);
    double dist = 0;
    Point point;
    EXPECT_EQ(path.FindNearestEndpoint(35, 0, dist, point), 1); // 50 is a start: no candidate
    EXPECT_EQ(point, (Point{10, 0}));
    // Node 3 at x = 60 is only 2 away, but it lies inside its subpath. Candidates are the very
    // first start and the last node of each subpath, so node 4 at x = 70 is chosen.
    EXPECT_EQ(path.FindNearestEndpoint(62, 0, dist, point), 4);
    EXPECT_EQ(path.FindNearestEndpoint(-3, 0, dist, point), 0);
    EXPECT_EQ(dist, 3.0);
}

TEST(PathNodeSelection, IndexFunctionsWalkTheTypeList) {
    // 0 M, 1-3 curve, 4 L | 5 M, 6 L
    PathObject path;
    MakeCurveThenLine(path);
    path.MoveTo(20, 0);
    path.LineTo(30, 0);
    EXPECT_EQ(path.NextSubpathStart(0), 5u);
    // With no further start, the function returns the node count, here 7, whereas the backward
    // search below reports -1.
    EXPECT_EQ(path.NextSubpathStart(5), 7u);
    // The search is strictly backwards: asked at start 5, it gives the start before it, not 5
    // itself.
    EXPECT_EQ(path.SubpathStartBefore(5), 0);
    EXPECT_EQ(path.SubpathStartBefore(6), 5);
    EXPECT_EQ(path.SubpathStartBefore(0), -1);

    path.SelectNode(3, false);
    path.SelectNode(2, false); // a control point is never a selected node
    path.SelectNode(6, false);
    EXPECT_EQ(path.FirstSelectedNode(), 3);
    EXPECT_EQ(path.NextSelectedNode(3), 6);
    EXPECT_EQ(path.NextSelectedNode(6), -1);
    EXPECT_EQ(path.CountSelectedNodes(), 2u);
    // From 1 the search passes entries 2 and 3 and stops at 4. From 5 it skips the selected 6 and
    // returns the limit 7, meaning none was found.
    EXPECT_EQ(path.FirstUnselectedAfter(1, 7), 4u);
    EXPECT_EQ(path.FirstUnselectedAfter(5, 7), 7u);

    // 1 marks a subpath start, 2 the last node of a subpath, and 0 everything else, including
    // index 7, which is out of range.
    const u32 kinds[] = {1, 0, 0, 0, 2, 1, 2, 0};
    for (u32 i = 0; i < 8; ++i)
        EXPECT_EQ(path.EndpointKind(i), kinds[i]) << i;
}

} // namespace
} // namespace velmar
