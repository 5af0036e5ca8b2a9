// Hit tests against straight and cubic segments.
#include "geometry/SegmentHit.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

TEST(HitSegment, EndBoxFirstThenChord) {
    struct Case {
        Point p;
        double tol;
        HitResult expected;
    };
    // Segment (0, 0)–(10, 0).
    const Case cases[] = {
        {{10.4, 0.4}, 0.5, HitEndPoint}, // in the end box, beyond the segment
        {{9.8, 0.1}, 0.5, HitEndPoint},  // end box wins over the chord
        {{5, 0.5}, 0.5, HitOnSegment},   // tolerance inclusive
        {{5, 0.51}, 0.5, HitNone},
        {{-0.3, 0.1}, 0.5, HitNone},   // near the start A, but the foot lies outside
        {{0, 0.2}, 0.5, HitOnSegment}, // foot exactly on A is inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitSegment({0, 0}, {10, 0}, c.p, c.tol), c.expected) << c.p.x << "," << c.p.y;
}

TEST(HitSegment, SlopedSegmentUsesPerpendicularDistance) {
    EXPECT_EQ(HitSegment({0, 0}, {10, 10}, {5.3, 4.7}, 0.5), HitOnSegment);
    EXPECT_EQ(HitSegment({0, 0}, {10, 10}, {6, 4}, 0.5), HitNone);
}

// A straight curve from (0, 0) to (10, 0) whose parameter runs uniformly: x = 10·t.
constexpr Point s0{0, 0}, s1{10.0 / 3, 0}, s2{20.0 / 3, 0}, s3{10, 0};

TEST(HitBezier, ReportsTheEndOfTheChordThatWasHit) {
    Point hit;
    double t = 0;
    EXPECT_EQ(HitBezier(s0, s1, s2, s3, {4.05, 0.01}, 0.02, 0.1, &hit, &t), HitOnSegment);
    EXPECT_NEAR(t, 0.5, 1e-12);
    EXPECT_NEAR(hit.x, 5, 1e-9);
    EXPECT_EQ(HitBezier(s0, s1, s2, s3, {4.05, 0.05}, 0.02, 0.1), HitNone);
}

TEST(HitBezier, StepBelowMinimumFallsBackToDefault) {
    double t = 0;
    ASSERT_EQ(HitBezier(s0, s1, s2, s3, {4.05, 0}, 0.01, 0.005, nullptr, &t), HitOnSegment);
    EXPECT_NEAR(t, 0.5, 1e-12);
    ASSERT_EQ(HitBezier(s0, s1, s2, s3, {4.05, 0}, 0.01, 0.02, nullptr, &t), HitOnSegment);
    EXPECT_NEAR(t, 0.42, 1e-12);
}

TEST(HitBezier, EndBoxAndTheUncoveredFinalStretchOfSmallSteps) {
    EXPECT_EQ(HitBezier(s0, s1, s2, s3, {10.01, 0.01}, 0.02, 0.1), HitEndPoint);
    // With step 0.1 the last chord ends practically at the end point; with 0.02 at t = 0.98.
    EXPECT_EQ(HitBezier(s0, s1, s2, s3, {9.9, 0}, 0.01, 0.1), HitOnSegment);
    EXPECT_EQ(HitBezier(s0, s1, s2, s3, {9.9, 0}, 0.01, 0.02), HitNone);
}

TEST(HitBezier, CurvedSegment) {
    const Point p0{0, 0}, p1{0, 10}, p2{10, 10}, p3{10, 0};
    // B(0.5) = (5, 7.5)
    EXPECT_EQ(HitBezier(p0, p1, p2, p3, {5, 7.45}, 0.1, 0.02), HitOnSegment);
    EXPECT_EQ(HitBezier(p0, p1, p2, p3, {5, 5}, 0.1, 0.02), HitNone);
    // The start point has no box of its own: only the first chord covers it.
    EXPECT_EQ(HitBezier(p0, p1, p2, p3, {-0.05, -0.05}, 0.1, 0.1), HitNone);
}

} // namespace
} // namespace velmar
