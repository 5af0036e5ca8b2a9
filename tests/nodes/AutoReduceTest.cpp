// "Automatisch reduzieren": one fitted curve for a run of nodes.
#include "nodes/AutoReduce.h"

#include "PathFixture.h"

#include <cmath>

namespace velmar {
namespace {

using namespace test;

// A polyline of n nodes along a gentle arc.
void Arc(PathObject& path, u32 n, u32 from = 0) {
    // The parameter from shifts the arc along x, so that a second call can continue where the
    // first ended: 5 nodes from 5 on start at x = 50. Each call begins with a MoveTo and thus a
    // new subpath.
    for (u32 i = 0; i < n; ++i) {
        const double x = 10.0 * (from + i);
        const double y = 20 * std::sin(x / 60);
        if (i == 0)
            path.MoveTo(x, y);
        else
            path.LineTo(x, y);
    }
}

// Nodes 3 to 6 are widened to 2 to 8. Both ends stay, and the five nodes between them give way to
// two control points, so old node 8 moves to index 5 and node 9 to index 6.
TEST(AutoReduce, SelectionWidenedByOneBeforeAndTwoAfter) {
    PathObject path;
    Arc(path, 10);
    const std::vector<Point> before = PointsOf(path);
    for (u32 i = 3; i <= 6; ++i)
        path.SelectNode(static_cast<int>(i), false);
    FitRandom random;
    ASSERT_TRUE(AutoReduce(path, random));
    EXPECT_EQ(Kinds(path), "M L L B B B L");
    EXPECT_EQ(path.GetNode(2), before[2]);
    EXPECT_EQ(path.GetNode(5), before[8]);
    EXPECT_EQ(path.GetNode(6), before[9]);
    // The state starts at 1, so another value shows that the fit drew random numbers.
    EXPECT_NE(random.State(), 1u);
}

// Two nodes after the selection would reach into the second subpath, so the run stops at node 4,
// the last of the first one.
TEST(AutoReduce, StaysWithinItsSubpath) {
    PathObject path;
    Arc(path, 5);
    Arc(path, 5, 5);
    const std::vector<Point> before = PointsOf(path);
    for (u32 i = 2; i <= 4; ++i)
        path.SelectNode(static_cast<int>(i), false);
    FitRandom random;
    ASSERT_TRUE(AutoReduce(path, random));
    EXPECT_EQ(Kinds(path), "M L B B B M L L L L");
    EXPECT_EQ(path.GetNode(1), before[1]);
    EXPECT_EQ(path.GetNode(4), before[4]);
    EXPECT_EQ(path.GetNode(5), before[5]);
}

// Widening nodes 1 and 2 gives 0 to 4, which ends on a control point. The run goes on to the
// anchor at 40, 0, because a curve needs all three of its nodes.
TEST(AutoReduce, RunOverACurveTakesTheWholeTriple) {
    PathObject path;
    FillPath(path,
             {{0, 0, M}, {10, 0, L | S}, {20, 0, L | S}, {25, 5, B}, {35, 5, B}, {40, 0, B}, {50, 0, L}});
    FitRandom random;
    ASSERT_TRUE(AutoReduce(path, random));
    EXPECT_EQ(Kinds(path), "M B B B L");
    EXPECT_EQ(path.GetNode(3), (Point{40, 0}));
}

// The selected control point starts no run, so the first curve keeps its nodes and marks. Nodes 5
// and 6 widen to 4 to 8, from 10, 0 to 50, 0.
TEST(AutoReduce, GrabbedHandleDoesNotTearATriple) {
    PathObject path;
    FillPath(path, {{0, 0, M},
                    {1, 5, B | NodeHandles | S},
                    {4, 5, B},
                    {5, 0, B},
                    {10, 0, L},
                    {20, 1, L | S},
                    {30, 0, L | S},
                    {40, 1, L},
                    {50, 0, L}});
    FitRandom random;
    ASSERT_TRUE(AutoReduce(path, random));
    EXPECT_EQ(Kinds(path), "M Bhs B B L B B B");
    EXPECT_EQ(path.GetNode(4), (Point{10, 0}));
    EXPECT_EQ(path.GetNode(7), (Point{50, 0}));
}

TEST(AutoReduce, NothingSelectedOrTooShort) {
    PathObject path;
    Arc(path, 5);
    FitRandom random;
    EXPECT_FALSE(AutoReduce(path, random));
    PathObject lone;
    // The selected start is alone in its subpath, and the next MoveTo can't serve as an end for
    // the run.
    FillPath(lone, {{0, 0, M | S}, {10, 0, M}});
    EXPECT_FALSE(AutoReduce(lone, random));
    // Both calls return before any random number is drawn.
    EXPECT_EQ(random.State(), 1u);
}

} // namespace
} // namespace velmar
