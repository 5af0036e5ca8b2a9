// Moving two open ends onto the meeting point of their end segments.
#include "nodes/IntersectEndSegments.h"

#include "PathFixture.h"

namespace velmar {
namespace {

using namespace test;

TEST(IntersectEndSegments, EndsMeetAheadOrBetween) {
    struct Case {
        Point p3, p4;
        Point meeting;
    };
    // First run ends with (0, 0) -> (8, 0); the second starts at p3 towards p4.
    const Case cases[] = {
        {{10, 2}, {10, 10}, {10, 0}}, // both extended
        {{5, 2}, {5, 10}, {5, 0}},    // the first cut back
        {{12, 3}, {16, 7}, {9, 0}},   // sloped
    };
    for (const Case& c : cases) {
        PathObject path;
        FillPath(path, {{0, 0, M}, {8, 0, L}, {c.p3.x, c.p3.y, M}, {c.p4.x, c.p4.y, L}});
        ASSERT_TRUE(IntersectEndSegments(path, 1, 2)) << c.p3.x;
        ExpectPoints(path, {{0, 0}, c.meeting, c.meeting, c.p4}, 1e-4);
        EXPECT_EQ(Kinds(path), "M L M L");
    }
}

TEST(IntersectEndSegments, NothingWhenTheyMeetBehindAnEnd) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {8, 0, L}, {-5, 3, M}, {-5, 10, L}});
    EXPECT_FALSE(IntersectEndSegments(path, 1, 2));
    ExpectPoints(path, {{0, 0}, {8, 0}, {-5, 3}, {-5, 10}});
    // the second run leaving the line: its ray points away from the meeting point
    FillPath(path, {{0, 0, M}, {8, 0, L}, {10, 10, M}, {10, 2, L}});
    EXPECT_FALSE(IntersectEndSegments(path, 1, 2));
}

TEST(IntersectEndSegments, MissingOrSharedEntries) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {8, 0, L}, {10, 2, L}, {10, 10, L}});
    EXPECT_FALSE(IntersectEndSegments(path, 0, 2)); // no entry before 0
    EXPECT_FALSE(IntersectEndSegments(path, 1, 3)); // no entry after 3
    EXPECT_FALSE(IntersectEndSegments(path, 2, 1)); // p1 and p3 the same entry
    EXPECT_FALSE(IntersectEndSegments(path, 2, 0)); // p1 and p4 the same entry
    EXPECT_FALSE(IntersectEndSegments(path, 2, 2));
    ExpectPoints(path, {{0, 0}, {8, 0}, {10, 2}, {10, 10}});
}

} // namespace
} // namespace velmar
