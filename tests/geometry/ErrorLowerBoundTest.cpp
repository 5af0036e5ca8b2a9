// The lower bound that rejects fitting trials early: it must never exceed the exact measure.
#include "geometry/ErrorLowerBound.h"

#include <gtest/gtest.h>

#include "geometry/PointMath.h"

#include <cmath>
#include <random>
#include <vector>

namespace velmar {
namespace {

double LargestOf(const BezierSegment& c, Point r) {
    double size = 0;
    for (const Point p : {c.p0, c.p1, c.p2, c.p3, r})
        size = std::max({size, std::fabs(p.x), std::fabs(p.y)});
    return size;
}

// Curves at many scales and offsets, nearly axis-parallel ones whose chords sit just below and
// just above the 1e-6 switch to the axis-parallel foot, loops and vanishing curves; points on
// samples, on chords, near and far.
TEST(ErrorLowerBound, NeverAboveTheExactMeasure) {
    std::mt19937 generator(11);
    std::uniform_real_distribution<double> unit(-1, 1);
    int checked = 0;
    for (const double scale : {1e-20, 1e-3, 1.0, 1e3, 1e8, 1e15, 1e40}) {
        for (int round = 0; round < 60; ++round) {
            const double offset = round % 4 == 0 ? 1e3 * scale : 0.0;
            const auto randomPoint = [&] {
                return Point{offset + scale * unit(generator), scale * unit(generator)};
            };
            BezierSegment curve{randomPoint(), randomPoint(), randomPoint(), randomPoint()};
            if (round % 5 == 1) { // nearly horizontal: chord heights around 1e-6
                const double tilt = std::pow(10.0, -5 - round % 3) * 20 / scale;
                curve = {{0, 0},
                         {scale / 3, tilt * scale / 3},
                         {2 * scale / 3, tilt * 2 * scale / 3},
                         {scale, tilt * scale}};
            } else if (round % 5 == 2) { // nearly vertical
                const double tilt = std::pow(10.0, -5 - round % 3) * 20 / scale;
                curve = {{0, 0},
                         {tilt * scale / 3, scale / 3},
                         {tilt * 2 * scale / 3, 2 * scale / 3},
                         {tilt * scale, scale}};
            } else if (round % 5 == 3) { // a loop, or a single point
                curve = round % 2 ? BezierSegment{{0, 0}, {scale, scale}, {-scale, scale}, {0, 0}}
                                  : BezierSegment{curve.p0, curve.p0, curve.p0, curve.p0};
            }
            SampledCurve sampled(curve);
            for (int i = 0; i < 40; ++i) {
                Point r = randomPoint();
                if (i % 3 == 0)
                    r = sampled.Sample(i % 21);
                else if (i % 3 == 1)
                    r = Lerp(sampled.Sample(i % 20), sampled.Sample(i % 20 + 1), unit(generator) * 0.5 + 0.5);
                const int j = sampled.NearestSample(r);
                const double exact = std::sqrt(sampled.SquaredError(r, j));
                const ErrorLowerBound bound(curve, LargestOf(curve, r));
                if (!bound.Usable())
                    continue;
                const BoundedPoint point{r, j, j};
                const BoundedPoint wider{r, std::max(j - 2, 0), std::min(j + 1, 19)};
                // Reaching a bound just above the exact error would reject a trial that is kept.
                const double above = std::nextafter(exact, 1e300);
                ASSERT_FALSE(bound.Reaches({&point, 1}, above)) << scale << " " << round << " " << i;
                ASSERT_FALSE(bound.Reaches({&wider, 1}, above)) << scale << " " << round << " " << i;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 10000);
}

TEST(ErrorLowerBound, RefusesWhereTheMarginIsNotKnown) {
    const BezierSegment curve{{0, 0}, {1, 1}, {2, 1}, {3, 0}};
    EXPECT_TRUE(ErrorLowerBound(curve, 3).Usable());
    EXPECT_FALSE(ErrorLowerBound(curve, 1e60).Usable());
    EXPECT_FALSE(ErrorLowerBound(curve, 1e-40).Usable());
    EXPECT_FALSE(ErrorLowerBound(curve, std::nan("")).Usable());
}

} // namespace
} // namespace velmar
