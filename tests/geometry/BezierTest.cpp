// Bézier evaluation and splitting, with the handle lengths the numeric tangent gives.
#include "geometry/Bezier.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

// The default tolerance is wider than that of the generator tests because expected values here are
// written with six decimals.
void ExpectNear(Point actual, Point expected, double eps = 1e-6) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

TEST(BezierPoint, EndsAndMiddle) {
    const Point p0{0, 0}, p1{0, 3}, p2{3, 3}, p3{3, 0};
    EXPECT_EQ(BezierPoint(p0, p1, p2, p3, 0), p0);
    EXPECT_EQ(BezierPoint(p0, p1, p2, p3, 1), p3);
    // At one half the weights are 1/8, 3/8, 3/8 and 1/8, so x is (9 + 3) / 8 = 1.5 and y is (9 +
    // 9) / 8 = 2.25.
    ExpectNear(BezierPoint(p0, p1, p2, p3, 0.5), {1.5, 2.25}, 1e-12);
}

TEST(SplitBezier, RefusesParametersNearTheEnds) {
    // The nines lie on none of the expected results, so any write to the outputs of a refused
    // split would show.
    const BezierSegment untouched{{9, 9}, {9, 9}, {9, 9}, {9, 9}};
    for (double t : {0.0005, 0.9995, -1.0, 2.0}) {
        BezierSegment left = untouched, right = untouched;
        EXPECT_FALSE(SplitBezier({0, 0}, {1, 0}, {2, 0}, {3, 0}, t, left, right)) << t;
        EXPECT_EQ(left, untouched);
        EXPECT_EQ(right, untouched);
    }
}

TEST(SplitBezier, StraightSegmentAtHalfHasLongerInnerHandles) {
    BezierSegment left, right;
    ASSERT_TRUE(SplitBezier({0, 0}, {1, 0}, {2, 0}, {3, 0}, 0.5, left, right));
    ExpectNear(left.p0, {0, 0});
    ExpectNear(left.p1, {0.5, 0});
    // Exact halving would put this handle at 1 and its counterpart at 2. The numeric tangent makes
    // both about 0.000985 longer, while the outer handles are exact.
    ExpectNear(left.p2, {0.999015, 0});
    ExpectNear(left.p3, {1.5, 0});
    ExpectNear(right.p0, {1.5, 0});
    ExpectNear(right.p1, {2.000985, 0});
    ExpectNear(right.p2, {2.5, 0});
    ExpectNear(right.p3, {3, 0});
}

TEST(SplitBezier, HalvesFollowTheCurve) {
    const Point q0{0, 0}, q1{0, 10}, q2{10, 10}, q3{10, 0};
    BezierSegment left, right;
    ASSERT_TRUE(SplitBezier(q0, q1, q2, q3, 0.3, left, right));
    // The split point is taken from the curve itself, hence the tight tolerance; only the inner
    // handles are approximate.
    ExpectNear(left.p3, BezierPoint(q0, q1, q2, q3, 0.3), 1e-12);
    // Each half stays close to the original over its own parameter range.
    for (double s : {0.25, 0.5, 0.75}) {
        // A parameter s of the left half corresponds to 0.3 * s of the whole curve, and s of the
        // right half to 0.3 + 0.7 * s.
        ExpectNear(BezierPoint(left.p0, left.p1, left.p2, left.p3, s), BezierPoint(q0, q1, q2, q3, 0.3 * s),
                   0.01);
        ExpectNear(BezierPoint(right.p0, right.p1, right.p2, right.p3, s),
                   BezierPoint(q0, q1, q2, q3, 0.3 + 0.7 * s), 0.01);
    }
}

} // namespace
} // namespace velmar
