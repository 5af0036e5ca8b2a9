// "Trennen", "In Kurve" and "In Linie".
#include "nodes/CurveLineConversion.h"
#include "nodes/SplitAtSelectedNodes.h"

#include "PathFixture.h"

namespace velmar {
namespace {

using namespace test;

TEST(SplitAtSelectedNodes, StartsANewSubpathAfterEachSelectedInnerNode) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {10, 0, L | S}, {11, 5, B}, {19, 5, B}, {20, 0, B | S}, {30, 0, L}});
    ASSERT_TRUE(SplitAtSelectedNodes(path));
    // Entries 1 and 4 are each followed by a copy of their point as a move-to. The selected bit
    // stays on the old node and the copy is unselected, so six entries become eight.
    EXPECT_EQ(Kinds(path), "M Ls M B B Bs M L");
    ExpectPoints(path, {{0, 0}, {10, 0}, {10, 0}, {11, 5}, {19, 5}, {20, 0}, {20, 0}, {30, 0}});
}

TEST(SplitAtSelectedNodes, LastNodeOfAClosedSubpathOnlyOpensIt) {
    PathObject path;
    // The selected entry 3 is already followed by a move-to, so no start is inserted there.
    // Clearing the close bits alone makes the call return true.
    FillPath(path, {{0, 0, M}, {10, 0, L}, {10, 10, L}, {0, 0, L | C | S}, {20, 0, M}, {30, 0, L | C}});
    ASSERT_TRUE(SplitAtSelectedNodes(path));
    EXPECT_EQ(Kinds(path), "M L L Ls M L"); // every closed subpath is opened
    PathObject plain;
    FillPath(plain, {{0, 0, M | S}, {10, 0, L}});
    EXPECT_FALSE(SplitAtSelectedNodes(plain)); // a start is no split point
}

TEST(ToCurve, StraightSegmentGetsThirdPointControls) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {3, 0, L | S | C}});
    ASSERT_TRUE(ToCurve(path, 1));
    EXPECT_EQ(Kinds(path), "M B B Bcs");
    // The controls lie at 0.33333 and 0.66666 of the segment, not at exact thirds: 3 * 0.33333 is
    // 0.99999. The tolerance of 1e-12 holds the code to these factors.
    ExpectPoints(path, {{0, 0}, {0.99999, 0}, {1.99998, 0}, {3, 0}}, 1e-12);
}

TEST(ToCurve, SubpathStartMeansTheClosingSegment) {
    PathObject path;
    FillPath(path, {{0, 0, M | S}, {10, 0, L}, {0, 0, L | C | S}, {20, 0, M}, {30, 0, L}});
    // Entry 0 stands for the segment that ends at entry 2, the one with the close bit. Its two
    // controls go in before that anchor, so the second subpath now starts at entry 5, which the
    // next check uses.
    ASSERT_TRUE(ToCurve(path, 0));
    EXPECT_EQ(Kinds(path), "Ms L B B Bcs M L");
    EXPECT_FALSE(ToCurve(path, 5)); // an open subpath has no closing segment
    EXPECT_FALSE(ToCurve(path, 2)); // a control point
    EXPECT_FALSE(ToCurve(path, 40));
}

TEST(ToLine, CurveLosesItsControlPoints) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {1, 5, B | NodeHandles}, {4, 5, B}, {5, 0, B | S}, {9, 0, L}});
    EXPECT_FALSE(ToLine(path, 4)); // already straight
    EXPECT_FALSE(ToLine(path, 2)); // a control point
    // The index names the anchor. The two control points before it go, along with the handles bit
    // on the first, while the anchor keeps its selected bit.
    ASSERT_TRUE(ToLine(path, 3));
    EXPECT_EQ(Kinds(path), "M Ls L");
    ExpectPoints(path, {{0, 0}, {5, 0}, {9, 0}});
}

} // namespace
} // namespace velmar
