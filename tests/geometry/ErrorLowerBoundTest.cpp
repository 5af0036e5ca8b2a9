// The lower bound that rejects fitting trials early: it must never exceed the exact measure.
#include "geometry/ErrorLowerBound.h"

#include <gtest/gtest.h>

#include "geometry/PointMath.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>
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

using InstructionSet = ErrorLowerBound::InstructionSet;

// The instruction sets this machine runs; each must give a valid bound.
std::vector<InstructionSet> AvailableSets() {
    std::vector<InstructionSet> sets;
    for (const InstructionSet set : {InstructionSet::Plain, InstructionSet::Avx2, InstructionSet::Avx512}) {
        if (ErrorLowerBound::Available(set))
            sets.push_back(set);
    }
    return sets;
}

// Curves at many scales and offsets, nearly axis-parallel ones whose chords sit just below and
// just above the 1e-6 switch to the axis-parallel foot, loops and vanishing curves; points on
// samples, on chords, near and far. Eight different curves share one bound, one per lane.
TEST(ErrorLowerBound, NeverAboveTheExactMeasure) {
    for (const InstructionSet set : AvailableSets()) {
        std::mt19937 generator(11);
        std::uniform_real_distribution<double> unit(-1, 1);
        int checked = 0;
        for (const double scale : {1e-20, 1e-3, 1.0, 1e3, 1e8, 1e15, 1e40}) {
            for (int group = 0; group < 8; ++group) {
                std::array<BezierSegment, ErrorLowerBound::kLanes> curves;
                std::vector<std::array<Point, 40>> points(ErrorLowerBound::kLanes);
                std::array<double, ErrorLowerBound::kLanes> sizes{};
                for (int lane = 0; lane < ErrorLowerBound::kLanes; ++lane) {
                    const int round = group * ErrorLowerBound::kLanes + lane;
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
                    const SampledCurve sampled(curve);
                    for (int i = 0; i < 40; ++i) {
                        Point r = randomPoint();
                        if (i % 3 == 0)
                            r = sampled.Sample(i % 21);
                        else if (i % 3 == 1)
                            r = Lerp(sampled.Sample(i % 20), sampled.Sample(i % 20 + 1),
                                     unit(generator) * 0.5 + 0.5);
                        points[lane][i] = r;
                        sizes[lane] = std::max(sizes[lane], LargestOf(curve, r));
                    }
                    curves[lane] = curve;
                }
                const ErrorLowerBound bound(curves, sizes, set);
                for (int lane = 0; lane < ErrorLowerBound::kLanes; ++lane) {
                    if (!(bound.Usable() & (1u << lane)))
                        continue;
                    SampledCurve sampled(curves[lane]);
                    for (const Point r : points[lane]) {
                        const int j = sampled.NearestSample(r);
                        const double exact = std::sqrt(sampled.SquaredError(r, j));
                        const BoundedPoint point{r, j, j};
                        const BoundedPoint wider{r, std::max(j - 2, 0), std::min(j + 1, 19)};
                        // Reaching a bound just above the exact error would reject a trial that is kept.
                        const double above = std::nextafter(exact, 1e300);
                        ASSERT_EQ(bound.Reaching({&point, 1}, above, 1u << lane), 0u)
                            << int(set) << " " << scale << " " << group << " " << lane;
                        ASSERT_EQ(bound.Reaching({&wider, 1}, above, 1u << lane), 0u)
                            << int(set) << " " << scale << " " << group << " " << lane;
                        ++checked;
                    }
                }
            }
        }
        EXPECT_GT(checked, 10000) << int(set);
    }
}

// The largest threshold the lane reaches: its summed bound (times the slack), found by halving
// over the ordered bit patterns of the positive doubles.
double ReachedUpTo(const ErrorLowerBound& bound, const std::vector<BoundedPoint>& points, int lane) {
    u64 reached = 0; // +0 is always reached
    u64 missed = std::bit_cast<u64>(std::numeric_limits<double>::infinity());
    while (missed - reached > 1) {
        const u64 middle = reached + (missed - reached) / 2;
        if (bound.Reaching(points, std::bit_cast<double>(middle), 1u << lane))
            reached = middle;
        else
            missed = middle;
    }
    return std::bit_cast<double>(reached);
}

// Every instruction set does the same scalar operations in each lane, in the same order and
// without fused multiply-adds, so all of them sum each lane's bound to the same last bit: a set
// whose arithmetic differed, whose bound were weaker, or whose lanes were mixed up, shows here.
TEST(ErrorLowerBound, InstructionSetsAgree) {
    std::mt19937 generator(5);
    std::uniform_real_distribution<double> unit(-10, 10);
    const auto randomPoint = [&] { return Point{unit(generator), unit(generator)}; };
    for (int round = 0; round < 10; ++round) {
        std::array<BezierSegment, ErrorLowerBound::kLanes> curves;
        std::array<double, ErrorLowerBound::kLanes> sizes;
        for (int lane = 0; lane < ErrorLowerBound::kLanes; ++lane) {
            curves[lane] = {randomPoint(), randomPoint(), randomPoint(), randomPoint()};
            sizes[lane] = lane == 3 ? 1e60 : LargestOf(curves[lane], {10, 10}); // lane 3 unusable
        }
        std::vector<BoundedPoint> points;
        for (int i = 0; i < 30; ++i) {
            const int first = i % 20;
            points.push_back({randomPoint(), first, std::min(first + i % 3, 19)});
        }
        const ErrorLowerBound plain(curves, sizes, InstructionSet::Plain);
        for (int lane = 0; lane < ErrorLowerBound::kLanes; ++lane) {
            if (!(plain.Usable() & (1u << lane)))
                continue;
            const double total = ReachedUpTo(plain, points, lane);
            ASSERT_GT(total, 1.0) << round << " " << lane;
            const double above = std::nextafter(total, 1e300);
            for (const InstructionSet set : AvailableSets()) {
                const ErrorLowerBound bound(curves, sizes, set);
                EXPECT_EQ(bound.Usable(), plain.Usable());
                EXPECT_EQ(bound.Reaching(points, total, ErrorLowerBound::kAllLanes) & (1u << lane),
                          1u << lane)
                    << int(set) << " " << round << " " << lane;
                EXPECT_EQ(bound.Reaching(points, above, ErrorLowerBound::kAllLanes) & (1u << lane), 0u)
                    << int(set) << " " << round << " " << lane;
            }
        }
    }
}

TEST(ErrorLowerBound, RefusesWhereTheMarginIsNotKnown) {
    const BezierSegment curve{{0, 0}, {1, 1}, {2, 1}, {3, 0}};
    const std::array<BezierSegment, ErrorLowerBound::kLanes> curves{curve, curve, curve, curve,
                                                                    curve, curve, curve, curve};
    const std::array<double, ErrorLowerBound::kLanes> sizes{3, 1e60, 1e-40, std::nan(""), 3, 3, 3, 3};
    for (const InstructionSet set : AvailableSets())
        EXPECT_EQ(ErrorLowerBound(curves, sizes, set).Usable(), 0xf1u) << int(set);
}

} // namespace
} // namespace velmar
