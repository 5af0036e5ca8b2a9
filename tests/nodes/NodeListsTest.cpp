// Taking runs of nodes out of a path, putting them back and reversing them.
#include "nodes/NodeLists.h"

#include "PathFixture.h"

namespace velmar {
namespace {

using namespace test;

TEST(ExtractSubpath, StopsBeforeTheNextSubpathAndKeepsOnlyKinds) {
    PathObject path;
    FillPath(path, {{0, 0, M | S},
                    {1, 0, L | S},
                    {2, 1, B | NodeHandles},
                    {3, 1, B},
                    {4, 0, B | C | S},
                    {9, 9, M},
                    {8, 8, L}});
    // The count of 100 exceeds what the subpath holds, so the move-to at entry 5 ends the run
    // after five entries. The last argument, false, leaves the path as it was.
    const NodeRun run = ExtractSubpath(path, 0, 100, false);
    ASSERT_EQ(run.Count(), 5u);
    EXPECT_EQ(run.types[0], M);
    EXPECT_EQ(run.types[1], L);
    EXPECT_EQ(run.types[2], B);
    EXPECT_EQ(run.types[4], B); // close and selection dropped
    EXPECT_EQ(path.CountNodes(), 7u);
}

TEST(ExtractSubpath, CountsATripleAsOneUnitAndRemoves) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {1, 0, L}, {2, 1, B}, {3, 1, B}, {4, 0, B}, {5, 0, L}, {6, 0, L}});
    // Two units from entry 1 are the line and the three entries of the curve, four entries in all.
    // The line to 5 then moves up to index 1.
    const NodeRun run = ExtractSubpath(path, 1, 2, true); // the line and the whole curve
    ASSERT_EQ(run.Count(), 4u);
    EXPECT_EQ(run.points[3].x, 4);
    EXPECT_EQ(Kinds(path), "M L L");
    EXPECT_EQ(path.GetNode(1).x, 5);
    EXPECT_EQ(ExtractSubpath(path, 7, 5, true).Count(), 0u); // beyond the end
}

TEST(ReverseNodes, SegmentsKeepTheirKindsAndControlPoints) {
    NodeRun run;
    // Read from either end the segments are line, curve, line, so the kinds stay the same while
    // the points turn round. The curve now runs from 4 through 3 and 2 to 1.
    const u8 kinds[] = {M, L, B, B, B, L};
    for (u8 i = 0; i < 6; ++i) {
        run.points.Append({double(i), 0});
        run.types.Append(kinds[i]);
    }
    ReverseNodes(run);
    for (u32 i = 0; i < 6; ++i) {
        EXPECT_EQ(run.points[i].x, 5.0 - i);
        EXPECT_EQ(run.types[i], kinds[i]) << i;
    }
}

TEST(ReverseNodes, TwoSubpathsSwapPlaces) {
    NodeRun run;
    const u8 kinds[] = {M, L, L, M, L};
    for (u8 i = 0; i < 5; ++i) {
        run.points.Append({double(i), 0});
        run.types.Append(kinds[i]);
    }
    ReverseNodes(run);
    // The runs 0 1 2 and 3 4 become 4 3 and 2 1 0. Each needs a move-to at its new first point, so
    // the second move-to goes from index 3 to index 2.
    const u8 expected[] = {M, L, M, L, L};
    for (u32 i = 0; i < 5; ++i)
        EXPECT_EQ(run.types[i], expected[i]) << i;
}

TEST(InsertNodes, BeforeAnIndexOrAtTheEnd) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {1, 0, L}});
    PathObject other;
    FillPath(other, {{5, 5, M}, {6, 6, L}});
    const NodeRun run = ExtractSubpath(other, 0, 10, false);
    // The run goes in as it is and the kinds around it are not adjusted: the old line to x = 1 is
    // now entry 3 and continues from the inserted run.
    InsertNodes(path, 1, run);
    InsertNodes(path, path.CountNodes(), run);
    EXPECT_EQ(Kinds(path), "M M L L M L");
    EXPECT_EQ(path.GetNode(3).x, 1);
}

TEST(NodeRoles, TriplesReadFromTheFront) {
    PathObject path;
    // Six curve entries in a row look alike by their kind. Counting in threes from the first one
    // gives 1 to 3 and 4 to 6, which makes 3 and 6 the anchors.
    FillPath(path, {{0, 0, M}, {1, 0, B}, {2, 0, B}, {3, 0, B}, {4, 0, B}, {5, 0, B}, {6, 0, B}, {7, 0, L}});
    EXPECT_FALSE(IsBezierAnchor(path, 2));
    EXPECT_TRUE(IsBezierAnchor(path, 3));
    EXPECT_FALSE(IsBezierAnchor(path, 4));
    EXPECT_TRUE(IsBezierAnchor(path, 6));
    EXPECT_FALSE(IsBezierAnchor(path, 7));
    EXPECT_FALSE(IsBezierAnchor(path, 70));
}

} // namespace
} // namespace velmar
