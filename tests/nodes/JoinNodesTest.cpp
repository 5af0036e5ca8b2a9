// Joining subpath ends with a line or at the meeting point of the end segments.
#include "nodes/JoinNodes.h"

#include "PathFixture.h"

namespace velmar {
namespace {

using namespace test;

// Three open subpaths: 0-1, 2-3 and 4-5, along the x axis.
void ThreeRuns(PathObject& path) {
    // Each x is ten times the index of its entry, so after a join the x of an entry tells which
    // original node it was.
    FillPath(path, {{0, 0, M}, {10, 0, L}, {20, 0, M}, {30, 0, L}, {40, 0, M}, {50, 0, L}});
}

TEST(JoinWithLine, TheFourCases) {
    struct Case {
        const char* name;
        u32 a, b;
        std::vector<double> xs;
        const char* kinds;
    };
    // The run holding the smaller index keeps its direction and the other one comes to it. Joined
    // at its end, the other run goes behind it, as in 1, 4 where 40 50 follows 10. Joined at its
    // start, the other run goes in front, as in 0, 3 where 20 30 precedes 0. Where two ends or two
    // starts meet, the other run is reversed as well, so 0, 4 gives 50 40 0 10.
    const Case cases[] = {
        {"end, following start", 1, 2, {0, 10, 20, 30, 40, 50}, "M L L L M L"},
        {"end, later start", 1, 4, {0, 10, 40, 50, 20, 30}, "M L L L M L"},
        {"end, end", 1, 5, {0, 10, 50, 40, 20, 30}, "M L L L M L"},
        {"start, start", 0, 4, {50, 40, 0, 10, 20, 30}, "M L L L M L"},
        {"start, later end", 0, 3, {20, 30, 0, 10, 40, 50}, "M L L L M L"},
        {"given in reverse order", 4, 0, {50, 40, 0, 10, 20, 30}, "M L L L M L"},
    };
    for (const Case& c : cases) {
        PathObject path;
        ThreeRuns(path);
        ASSERT_TRUE(JoinWithLine(path, c.a, c.b)) << c.name;
        EXPECT_EQ(Kinds(path), c.kinds) << c.name;
        for (u32 i = 0; i < c.xs.size(); ++i)
            EXPECT_EQ(path.GetNode(i).x, c.xs[i]) << c.name << " entry " << i;
    }
}

TEST(JoinWithLine, SelectedBitsFollowTheJoin) {
    PathObject path;
    ThreeRuns(path);
    path.SelectNode(0, false);
    path.SelectNode(4, false);
    ASSERT_TRUE(JoinWithLine(path, 0, 4)); // both starts: the former start keeps its bit, and so does b
    EXPECT_EQ(Kinds(path), "M Ls Ls L M L");

    // FillPath clears the nodes first, so the selected bits of the first join are gone. The
    // expected words repeat, but the selected entries differ: x 40 and 0 above, 10 and 40 here.
    ThreeRuns(path);
    path.SelectNode(1, false);
    path.SelectNode(4, false);
    ASSERT_TRUE(JoinWithLine(path, 1, 4)); // the moved start carries a's bit
    EXPECT_EQ(Kinds(path), "M Ls Ls L M L");
}

TEST(JoinWithLine, ReversesACurvedSubpath) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {10, 0, L}, {20, 0, M}, {21, 5, B}, {29, 5, B}, {30, 0, B}});
    // The curve is walked backwards: its anchor at 30 becomes the end of the new line, the control
    // points swap, and the former move-to at 20 becomes the anchor.
    ASSERT_TRUE(JoinWithLine(path, 1, 5));
    EXPECT_EQ(Kinds(path), "M L L B B B");
    ExpectPoints(path, {{0, 0}, {10, 0}, {30, 0}, {29, 5}, {21, 5}, {20, 0}});
}

TEST(JoinWithLine, ClosesOneSubpath) {
    PathObject path;
    // The last node lies within a thousandth of the start. It is moved exactly onto the start and
    // takes the close bit, so no entry is added.
    FillPath(path, {{0, 0, M}, {10, 0, L}, {10, 10, L}, {0.0005, -0.0005, L}});
    ASSERT_TRUE(JoinWithLine(path, 0, 3));
    EXPECT_EQ(Kinds(path), "M L L Lc");
    EXPECT_EQ(path.GetNode(3), (Point{0, 0}));

    // Here the last node is 5 away from the start, so a closing line to (0, 0) is inserted as
    // entry 4, before the move-to of the next subpath.
    FillPath(path, {{0, 0, M}, {10, 0, L}, {10, 10, L}, {0, 5, L}, {40, 0, M}, {50, 0, L}});
    ASSERT_TRUE(JoinWithLine(path, 3, 0));
    EXPECT_EQ(Kinds(path), "M L L L Lc M L");
    EXPECT_EQ(path.GetNode(4), (Point{0, 0}));
}

TEST(JoinWithLine, RefusesNodesThatAreNoEnds) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {10, 0, L}, {20, 0, L}, {30, 0, M}, {40, 0, L}});
    EXPECT_FALSE(JoinWithLine(path, 1, 3)); // 1 is inside its subpath
    EXPECT_FALSE(JoinWithLine(path, 2, 2));
    EXPECT_FALSE(JoinWithLine(path, 2, 9));
    EXPECT_EQ(Kinds(path), "M L L M L");
}

TEST(JoinAtIntersection, EndsMoveToTheMeetingPoint) {
    PathObject path;
    // The end segments lie on y = 0 and x = 10 and cross at (10, 0). Both ends move there and stay
    // separate entries, joined by a line of no length.
    FillPath(path, {{0, 0, M}, {8, 0, L}, {10, 2, M}, {10, 10, L}});
    ASSERT_TRUE(JoinAtIntersection(path, 1, 2));
    EXPECT_EQ(Kinds(path), "M L L L");
    ExpectPoints(path, {{0, 0}, {10, 0}, {10, 0}, {10, 10}}, 1e-4);
}

TEST(JoinAtIntersection, PointingAwayJoinsWithALine) {
    PathObject path;
    // The lines cross at (-5, 0), behind the end at (8, 0), so no point moves and a plain line
    // joins the ends.
    FillPath(path, {{0, 0, M}, {8, 0, L}, {-5, 3, M}, {-5, 10, L}});
    ASSERT_TRUE(JoinAtIntersection(path, 1, 2));
    EXPECT_EQ(Kinds(path), "M L L L");
    ExpectPoints(path, {{0, 0}, {8, 0}, {-5, 3}, {-5, 10}});
}

TEST(JoinAtIntersection, ClosesAtTheCorner) {
    PathObject path;
    // Both ends move to (0, 0). They then coincide, so closing marks the last entry and adds none.
    FillPath(path, {{2, 0, M}, {10, 0, L}, {10, 10, L}, {0, 10, L}, {0, 2, L}});
    ASSERT_TRUE(JoinAtIntersection(path, 0, 4));
    EXPECT_EQ(Kinds(path), "M L L L Lc");
    ExpectPoints(path, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 1e-4);
}

TEST(JoinAtIntersection, StartsJoinAtTheirMeetingPoint) {
    PathObject path; // two runs that start near the origin, heading away along the axes
    FillPath(path, {{2, 0, M}, {10, 0, L}, {0, 3, M}, {0, 10, L}});
    ASSERT_TRUE(JoinAtIntersection(path, 0, 2));
    EXPECT_EQ(Kinds(path), "M L L L");
    ExpectPoints(path, {{0, 10}, {0, 0}, {0, 0}, {10, 0}}, 1e-4);
}

} // namespace
} // namespace velmar
