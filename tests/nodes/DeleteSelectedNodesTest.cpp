// Deleting the selected nodes of a path.
#include "nodes/DeleteSelectedNodes.h"

#include "PathFixture.h"

namespace velmar {
namespace {

using namespace test;

// The last node is selected too. It simply falls away, and the remaining line joins 0, 0 and 20, 0
// directly.
TEST(DeleteSelectedNodes, InnerNodeOfAPolyline) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {10, 0, L | S}, {20, 0, L}, {30, 0, L | S}});
    ASSERT_TRUE(DeleteSelectedNodes(path));
    EXPECT_EQ(Kinds(path), "M L");
    ExpectPoints(path, {{0, 0}, {20, 0}});
}

// The control points on either side of the anchor go with it. The outer ones, 1, 5 and 9, -5, stay
// and shape the merged curve.
TEST(DeleteSelectedNodes, AnchorBetweenTwoCurvesMergesThem) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {1, 5, B}, {4, 5, B}, {5, 0, B | S}, {6, -5, B}, {9, -5, B}, {10, 0, B}});
    ASSERT_TRUE(DeleteSelectedNodes(path));
    EXPECT_EQ(Kinds(path), "M B B B");
    ExpectPoints(path, {{0, 0}, {1, 5}, {9, -5}, {10, 0}});
}

// No curve follows to merge with, so both control points go along with the end. Left behind, they
// would be an incomplete triple.
TEST(DeleteSelectedNodes, LastCurveGoesWhole) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {5, 0, L}, {6, -5, B}, {9, -5, B}, {10, 0, B | S}});
    ASSERT_TRUE(DeleteSelectedNodes(path));
    EXPECT_EQ(Kinds(path), "M L");
}

TEST(DeleteSelectedNodes, StartHandsOverToTheNextNode) {
    PathObject path;
    FillPath(path, {{0, 0, M | S}, {10, 0, L | S}, {20, 0, L}, {30, 0, L}});
    // Nodes 0 and 1 both go, so the start passes to the first node that stays, at 20, 0.
    ASSERT_TRUE(DeleteSelectedNodes(path));
    EXPECT_EQ(Kinds(path), "M L");
    ExpectPoints(path, {{20, 0}, {30, 0}});

    // FillPath replaces the earlier content. The curve after the deleted start loses its control
    // points, and its anchor 5, 0 becomes the start without its handle mark.
    FillPath(path, {{0, 0, M | S}, {1, 5, B | NodeHandles}, {4, 5, B}, {5, 0, B | NodeHandles}, {9, 0, L}});
    ASSERT_TRUE(DeleteSelectedNodes(path));
    EXPECT_EQ(Kinds(path), "M L");
    ExpectPoints(path, {{5, 0}, {9, 0}});
}

// Start and closing node share one position and must move together. The new start is 10, 0, so the
// closing line now ends there as well.
TEST(DeleteSelectedNodes, ClosedPolygonStaysClosedAtItsNewStart) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {10, 0, L}, {10, 10, L}, {0, 10, L}, {0, 0, L | C}});
    path.SelectNode(0, false); // selects the closing node too
    ASSERT_TRUE(DeleteSelectedNodes(path));
    EXPECT_EQ(Kinds(path), "M L L Lc");
    ExpectPoints(path, {{10, 0}, {10, 10}, {0, 10}, {10, 0}});
}

// The first curve goes with the old start, which makes 10, 0 the start. The last curve keeps its
// control points but now ends at 10, 0, so the ten nodes become seven.
TEST(DeleteSelectedNodes, ClosedCurveClosesOnAnAnchor) {
    PathObject path;
    FillPath(path, {{0, 0, M},
                    {3, -3, B},
                    {7, -3, B},
                    {10, 0, B},
                    {13, 3, B},
                    {13, 7, B},
                    {10, 10, B},
                    {3, 13, B},
                    {-3, 3, B},
                    {0, 0, B | C}});
    path.SelectNode(0, false);
    ASSERT_TRUE(DeleteSelectedNodes(path));
    EXPECT_EQ(Kinds(path), "M B B B B B Bc");
    ExpectPoints(path, {{10, 0}, {13, 3}, {13, 7}, {10, 10}, {3, 13}, {-3, 3}, {10, 0}});
}

TEST(DeleteSelectedNodes, EmptySubpathsAreRemoved) {
    PathObject path;
    // The second subpath loses its line and is left with a lone MoveTo, which is removed as well.
    // The third consists of the selected MoveTo alone.
    FillPath(path, {{0, 0, M}, {10, 0, L}, {20, 0, M}, {30, 0, L | S}, {40, 0, M | S}});
    ASSERT_TRUE(DeleteSelectedNodes(path));
    EXPECT_EQ(Kinds(path), "M L");

    FillPath(path, {{0, 0, M}, {10, 0, L}});
    // False means that nothing changed, and the path keeps its nodes.
    EXPECT_FALSE(DeleteSelectedNodes(path)); // nothing selected
    EXPECT_EQ(Kinds(path), "M L");
}

TEST(DeleteSelectedNodes, EverythingSelectedLeavesAnEmptyPath) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {10, 0, L}, {10, 10, L}});
    // Index -1 selects all nodes. Deleting them is still a success, and the path object remains
    // without nodes.
    path.SelectNode(-1, false);
    ASSERT_TRUE(DeleteSelectedNodes(path));
    EXPECT_EQ(path.CountNodes(), 0u);
}

} // namespace
} // namespace velmar
