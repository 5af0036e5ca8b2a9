// Plane helpers: angles, feet of perpendiculars, tolerance boxes, points towards a target.
#include "geometry/PointMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace velmar {
namespace {

// Checks the plane helpers of PointMath.h with small tables of hand-worked inputs, one test for
// each helper. Results that pass through angles or divisions are compared within a tolerance.
// Borders, shortcut cases and the interpolation are compared exactly, because there the branch
// taken or the order of operations is what matters.
constexpr double pi = std::numbers::pi;

TEST(PolarAngle, QuadrantsAxesAndZeroVector) {
    struct Case {
        double dx, dy, angle;
    };
    // Angles run from 0 up to 2·pi, not from -pi to pi as atan2 gives them: (0, -1) is 3·pi/2. The
    // zero vector has no direction and yields pi/4.
    const Case cases[] = {
        {1, 0, 0},
        {0, 1, pi / 2},
        {-1, 0, pi},
        {0, -1, 3 * pi / 2},
        {0, 0, pi / 4},
        {1, 1, pi / 4},
        {-1, 1, 3 * pi / 4},
        {-1, -1, 5 * pi / 4},
        {1, -1, 7 * pi / 4},
        {2, 1, std::atan(0.5)},
        {1, 2, pi / 2 - std::atan(0.5)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PolarAngle(c.dx, c.dy), c.angle, 1e-12) << c.dx << "," << c.dy;
}

TEST(PolarAngle, NaNGivesBaseZero) {
    EXPECT_EQ(PolarAngle(NAN, NAN), 0.0);
}

TEST(FootOfPerpendicular, HorizontalVerticalAndSlopedLines) {
    struct Case {
        Point a, b, p, foot;
    };
    const Case cases[] = {
        {{0, 2}, {10, 2}, {4, 7}, {4, 2}},
        {{3, 0}, {3, 10}, {-1, 6}, {3, 6}},
        {{0, 0}, {2, 2}, {2, 0}, {1, 1}},
        {{1, 1}, {3, 5}, {1, 1}, {1, 1}},
        // nearly horizontal counts as horizontal
        {{0, 0}, {10, 5e-7}, {4, 3}, {4, 0}},
    };
    // In the last case the true foot would be about (4.00000015, 0.0000002), far outside the 1e-12
    // tolerance, so only the horizontal shortcut passes.
    for (const Case& c : cases) {
        const Point f = FootOfPerpendicular(c.a, c.b, c.p);
        EXPECT_NEAR(f.x, c.foot.x, 1e-12);
        EXPECT_NEAR(f.y, c.foot.y, 1e-12);
    }
}

TEST(NearPoint, BordersOfTheBoxAreInside) {
    EXPECT_TRUE(NearPoint({1, 1}, {1.5, 0.5}, 0.5));
    EXPECT_TRUE(NearPoint({1, 1}, {1.5, 1.5}, 0.5));
    EXPECT_FALSE(NearPoint({1, 1}, {1.51, 1}, 0.5));
    EXPECT_FALSE(NearPoint({1, 1}, {1, 0.49}, 0.5));
}

TEST(PointTowards, TinyDistanceAndCoincidentPoints) {
    // A distance of 5e-8 returns the start itself; points only 5e-8 apart return the target,
    // whatever distance is asked.
    EXPECT_EQ(PointTowards({1, 2}, {5, 2}, 5e-8), (Point{1, 2}));
    EXPECT_EQ(PointTowards({1, 2}, {1, 2 + 5e-8}, 3), (Point{1, 2 + 5e-8}));
    // The target is 5 away, so a distance of 10 doubles the vector and lands beyond it.
    const Point p = PointTowards({0, 0}, {3, 4}, 10);
    EXPECT_DOUBLE_EQ(p.x, 6);
    EXPECT_DOUBLE_EQ(p.y, 8);
}

TEST(Lerp, ComputedAsDifferenceTimesTPlusStart) {
    const Point p = Lerp({1, -1}, {3, 3}, 0.25);
    EXPECT_EQ(p, (Point{(3.0 - 1.0) * 0.25 + 1.0, (3.0 + 1.0) * 0.25 - 1.0}));
}

} // namespace
} // namespace velmar
