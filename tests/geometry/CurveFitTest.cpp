// The fitting sequence, the error measure and both fitting routines.
#include "geometry/CurveFit.h"

#include <gtest/gtest.h>

#include "geometry/PointMath.h"
#include "geometry/SegmentHit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace velmar {
namespace {

// Fitted curves depend on every draw, so the sequence is pinned value by value.
TEST(FitRandom, SequenceFromStateOne) {
    FitRandom random;
    for (u32 expected : {41u, 18467u, 6334u, 26500u, 19169u})
        EXPECT_EQ(random.Draw(), expected);
    random.Reset();
    EXPECT_EQ(random.State(), 1u);
    EXPECT_EQ(random.Unit(), 41 / 32767.0);
    // Unit and Uniform take one draw each, so this uses the second value: 18467 / 32767 of the way
    // from -2 to 2, about 0.254.
    EXPECT_EQ(random.Uniform(2), -2 + 18467 / 32767.0 * 4);
}

TEST(CurveFitError, SumOfDistancesSkippingTheFirstPoint) {
    const BezierSegment line{{0, 0}, {10.0 / 3, 0}, {20.0 / 3, 0}, {10, 0}};
    const std::vector<Point> reference{{0, 5}, {2, 1}, {5, -2}, {10, 0}};
    // The first point, 5 away, does not count; the others add 1 + 2 + 0.
    EXPECT_NEAR(CurveFitError(reference, line), 3.0, 1e-12);
    // Beyond the end the distance to the end point counts.
    const std::vector<Point> beyond{{0, 0}, {13, 4}};
    // {13, 4} has its foot past the end at {10, 0}, so the distance is that of a 3-4-5 triangle.
    EXPECT_NEAR(CurveFitError(beyond, line), 5.0, 1e-12);
}

// The error measure written out plainly, step by step, to check the pruned search against.
double PlainCurveFitError(const std::vector<Point>& reference, const BezierSegment& c) {
    // Twenty chords between 21 samples. The two ends are copied from the control points, not
    // evaluated, so they carry no rounding.
    Point s[21];
    s[0] = c.p0;
    for (int k = 1; k < 20; ++k)
        s[k] = BezierPoint(c.p0, c.p1, c.p2, c.p3, k / 20.0);
    s[20] = c.p3;
    // The perpendicular distance counts only if its foot falls on the chord; otherwise the nearer
    // chord end does.
    const auto chordError = [](Point u, Point v, Point r) {
        const ChordDistance chord = ChordTest(u, v, r);
        return chord.footInside ? chord.distance : std::min(Distance(r, u), Distance(r, v));
    };
    double total = 0;
    for (std::size_t i = 1; i < reference.size(); ++i) {
        const Point r = reference[i];
        double d = Distance(r, s[0]);
        // The nearest sample is sought among 0 to 19 only, so s[j + 1] below always exists. Sample
        // 20 is reached through the last chord. The strict comparison keeps the earliest of
        // equally near samples.
        int j = 0;
        for (int k = 1; k < 20; ++k) {
            if (Distance(r, s[k]) < d) {
                d = Distance(r, s[k]);
                j = k;
            }
        }
        // Only the chords on either side of the nearest sample are tested; sample 0 has none
        // before it.
        if (j > 0)
            d = std::min(d, chordError(s[j - 1], s[j], r));
        d = std::min(d, chordError(s[j], s[j + 1], r));
        total += d;
    }
    return total;
}

TEST(CurveFitError, EqualsThePlainMeasureExactly) {
    // The fixed seed repeats the same curves on every run with the same standard library.
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> coordinate(-50, 50);
    const auto randomPoint = [&] { return Point{coordinate(generator), coordinate(generator)}; };
    for (int round = 0; round < 300; ++round) {
        BezierSegment curve{randomPoint(), randomPoint(), randomPoint(), randomPoint()};
        if (round % 3 == 0)
            curve = {{0, 0}, {round * 0.1, 10}, {-round * 0.1, 10}, {0, 0}}; // loops and symmetric ties
        std::vector<Point> reference;
        for (int i = 0; i < 40; ++i) {
            if (i % 4 == 0) // exactly on a sample, or in the middle of a chord
                reference.push_back(BezierPoint(curve.p0, curve.p1, curve.p2, curve.p3, (i % 21) / 20.0));
            else if (i % 4 == 1)
                reference.push_back(
                    Lerp(BezierPoint(curve.p0, curve.p1, curve.p2, curve.p3, (i % 20) / 20.0),
                         BezierPoint(curve.p0, curve.p1, curve.p2, curve.p3, (i % 20 + 1) / 20.0), 0.5));
            else
                reference.push_back(randomPoint());
        }
        // Equality must be exact because the search keeps a trial on a strict comparison of
        // errors: a difference in the last bit could accept another trial and lead to another
        // curve.
        ASSERT_EQ(CurveFitError(reference, curve), PlainCurveFitError(reference, curve)) << round;
    }
}

// The random search written out plainly over the plain measure.
BezierFit PlainFitBezier(const std::vector<Point>& r, FitRandom& random) {
    // Needs at least two points, since the start handles aim at r[1] and r[n - 2].
    const std::size_t n = r.size();
    double length = 0;
    for (std::size_t i = 1; i < n; ++i)
        length += Distance(r[i - 1], r[i]);
    // The search starts with handles a third of the polyline's length, each aimed at the neighbour
    // of its end point. The end points themselves never move.
    BezierSegment c{r[0], PointTowards(r[0], r[1], length / 3), PointTowards(r[n - 1], r[n - 2], length / 3),
                    r[n - 1]};
    // Offsets reach at most a hundredth of the length in each direction; the lower limit keeps
    // very short runs from standing still.
    const double s = std::max(length / 100, 0.001);
    double e = PlainCurveFitError(r, c);
    // Keeps the move only if the error becomes strictly smaller, and otherwise restores the point.
    // An error that is NaN never compares smaller, so such a trial is undone.
    const auto attempt = [&](Point& p, double x, double y) {
        const Point old = p;
        p = {p.x + x, p.y + y};
        const double moved = PlainCurveFitError(r, c);
        if (moved < e)
            e = moved;
        else
            p = old;
    };
    // Each round takes two draws and makes eight trials: four mirrored offsets, each applied to
    // both handles in turn. A trial builds on whatever the earlier ones kept, so changing their
    // order would change the result.
    for (int i = 0; i < 5000; ++i) {
        // Two separate statements fix which draw becomes x; as arguments of a single call their
        // order would be unspecified.
        const double dx = random.Uniform(s);
        const double dy = random.Uniform(s);
        attempt(c.p1, dx, dy);
        attempt(c.p2, dx, dy);
        attempt(c.p1, -dx, dy);
        attempt(c.p2, -dx, dy);
        attempt(c.p1, dx, -dy);
        attempt(c.p2, dx, -dy);
        attempt(c.p1, -dx, -dy);
        attempt(c.p2, -dx, -dy);
    }
    return {c, e};
}

TEST(FitBezier, EqualsThePlainSearchExactly) {
    const std::vector<std::vector<Point>> runs{
        {{0, 0}, {3, 4}, {6, 5}, {9, 4}, {12, 0}, {14, -3}, {15, -7}},
        {{10, 10}, {10, 12}, {11, 14}, {13, 15}, {15, 15}, {16, 14}, {16, 12}, {15, 10}, {13, 9}},
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5}, {0.5, 0.5}}, // a tight loop: nearest samples jump
    };
    for (const auto& run : runs) {
        FitRandom fast, plain;
        // Both generators advance equally, so the two searches see the same offsets from a state
        // other than the initial one.
        fast.Draw(); // start somewhere inside the sequence
        plain.Draw();
        const BezierFit expected = PlainFitBezier(run, plain);
        const BezierFit fit = FitBezier(run, fast);
        EXPECT_EQ(fit.curve, expected.curve);
        EXPECT_EQ(fit.error, expected.error);
    }
}

// Runs where the early rejection of trials meets its margins: many jittery points, rippled arcs
// that no curve fits well (rejected trials come within a few per cent of the best, and trials are
// kept late in the search), collinear points (axis-parallel chords), a slope whose chords lie just
// above the axis-parallel switch, far-off and tiny coordinates, and coordinates beyond the bound's
// range.
TEST(FitBezier, EqualsThePlainSearchOnHardRuns) {
    // Runs are added in a fixed order because failures report only the index k.
    std::vector<std::vector<Point>> runs;
    std::vector<Point> stroke;
    for (int i = 0; i < 200; ++i) {
        const double t = i / 199.0;
        stroke.push_back({400 * t + 2 * std::sin(i * 1.7), 150 * std::sin(2.5 * t) + 2 * std::cos(i * 2.3)});
    }
    runs.push_back(stroke);
    for (const double ripple : {0.2, 2.0}) {
        std::vector<Point> arc;
        for (int i = 0; i < 50; ++i) {
            const double t = i / 49.0;
            arc.push_back({100 * t, 40 * std::sin(3 * t) + ripple * std::sin(25 * t)});
        }
        runs.push_back(arc);
    }
    const auto line = [](Point from, Point step, int count) {
        std::vector<Point> points;
        for (int i = 0; i < count; ++i)
            points.push_back({from.x + i * step.x, from.y + i * step.y});
        return points;
    };
    runs.push_back(line({0, 5}, {1, 0}, 12));
    runs.push_back(line({-3, 0}, {0, 2}, 12));
    runs.push_back(line({0, 0}, {1, 1}, 12));
    // A rise of 3e-5 per unit, nearly but not quite horizontal.
    runs.push_back(line({0, 0}, {1, 3e-5}, 12));
    std::vector<Point> wave;
    for (int i = 0; i < 15; ++i)
        wave.push_back({i * 1.0, 3 * std::sin(i * 0.9)});
    // With x near 5e8 neighbouring doubles are about 6e-8 apart, so the small scale leaves its
    // steps of 1e-4 only three or four significant digits.
    for (const double scale : {1e-4, 1e7}) {
        std::vector<Point> scaled;
        for (const Point p : wave)
            scaled.push_back({5e8 + p.x * scale, p.y * scale});
        runs.push_back(scaled);
    }
    std::vector<Point> huge;
    for (const Point p : wave)
        huge.push_back({p.x * 1e55, p.y * 1e55});
    runs.push_back(huge);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        FitRandom fast, plain;
        const BezierFit expected = PlainFitBezier(runs[k], plain);
        const BezierFit fit = FitBezier(runs[k], fast);
        EXPECT_EQ(fit.curve, expected.curve) << k;
        EXPECT_EQ(fit.error, expected.error) << k;
        // Equal states show that rejecting trials early skips no draws; otherwise the next fit
        // from the same generator would differ.
        EXPECT_EQ(fast.State(), plain.State()) << k;
    }
}

// Bit for bit, so that NaN equals NaN.
bool SameBits(const BezierFit& a, const BezierFit& b) {
    // Comparing bytes is also stricter than ==, because 0.0 and -0.0 differ here.
    return std::memcmp(&a.curve, &b.curve, sizeof a.curve) == 0 &&
           std::bit_cast<u64>(a.error) == std::bit_cast<u64>(b.error);
}

// Points that are not numbers or lie at infinity, as a damaged drawing may hold them: the search
// neither hangs nor reads past its tables, and ends as the plain one does.
TEST(FitBezier, EqualsThePlainSearchOnPointsThatAreNotNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::vector<Point>> runs{
        {{0, 0}, {3, 4}, {nan, 5}, {9, 4}, {12, 0}},
        {{nan, nan}, {3, 4}, {6, 5}, {9, 4}},
        {{0, 0}, {3, 4}, {6, 5}, {9, nan}},
        {{0, 0}, {3, inf}, {6, 5}, {9, 4}},
    };
    // In the first three runs the starting error is already NaN, so no trial can compare smaller
    // and the starting curve is what both searches must return.
    for (std::size_t k = 0; k < runs.size(); ++k) {
        FitRandom fast, plain;
        const BezierFit expected = PlainFitBezier(runs[k], plain);
        EXPECT_TRUE(SameBits(FitBezier(runs[k], fast), expected)) << k;
        // Even a search that can accept nothing has to make all its draws.
        EXPECT_EQ(fast.State(), plain.State()) << k;
    }
}

TEST(FitBezier, TooFewPoints) {
    FitRandom random;
    const BezierFit none = FitBezier({}, random);
    // An error of -1 marks that there was nothing to fit, which no sum of distances can be.
    EXPECT_EQ(none.error, -1);
    EXPECT_EQ(none.curve, (BezierSegment{}));

    const std::vector<Point> one{{2, 3}};
    EXPECT_EQ(FitBezier(one, random).curve, (BezierSegment{{2, 3}, {2, 3}, {2, 3}, {2, 3}}));
    const std::vector<Point> two{{2, 3}, {4, 5}};
    const BezierFit fit = FitBezier(two, random);
    // Two points give a straight line with each handle on its own end.
    EXPECT_EQ(fit.curve, (BezierSegment{{2, 3}, {2, 3}, {4, 5}, {4, 5}}));
    EXPECT_EQ(fit.error, 0);
    EXPECT_EQ(random.State(), 1u); // nothing drawn
}

TEST(FitBezier, ExactStartIsKeptButAllDrawsAreMade) {
    FitRandom random;
    const std::vector<Point> reference{{0, 0}, {1, 0}, {2, 0}};
    const BezierFit fit = FitBezier(reference, random);
    // The starting error is 0 and a trial has to be strictly better, so the starting handles
    // remain: the length is 2, which puts them at 2/3 and 2 - 2/3 = 4/3.
    EXPECT_EQ(fit.error, 0);
    EXPECT_EQ(fit.curve.p0, (Point{0, 0}));
    EXPECT_NEAR(fit.curve.p1.x, 2.0 / 3, 1e-15);
    EXPECT_NEAR(fit.curve.p2.x, 4.0 / 3, 1e-15);
    EXPECT_EQ(fit.curve.p1.y, 0);
    EXPECT_EQ(fit.curve.p2.y, 0);
    EXPECT_EQ(fit.curve.p3, (Point{2, 0}));

    FitRandom expected;
    // 5000 rounds of two draws each, although none of the trials is kept.
    for (int i = 0; i < 10000; ++i)
        expected.Draw();
    EXPECT_EQ(random.State(), expected.State());
}

// Takes both ends of the curve as samples, so count must be at least 2 or the division by count -
// 1 fails.
std::vector<Point> SampleCurve(const BezierSegment& c, int count) {
    std::vector<Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back(BezierPoint(c.p0, c.p1, c.p2, c.p3, i / double(count - 1)));
    return points;
}

TEST(FitBezier, RecoversASampledCurveAndRepeatsAfterReset) {
    const BezierSegment arch{{0, 0}, {10, 30}, {40, 30}, {50, 0}};
    const std::vector<Point> reference = SampleCurve(arch, 25);
    FitRandom& random = TheFitRandom();
    // FitBezier without a generator draws from this shared one, whose state carries over from
    // earlier calls.
    random.Reset();
    const BezierFit first = FitBezier(reference);
    // The error is a sum over the points, so the limit grows with their number: 0.05 each, 1.25
    // for 25 points.
    EXPECT_LT(first.error, 0.05 * reference.size());
    EXPECT_EQ(first.curve.p0, arch.p0);
    EXPECT_EQ(first.curve.p3, arch.p3);

    // Continues the sequence where the first fit stopped, so the result may differ and only its
    // quality is checked, not its curve.
    const BezierFit second = FitBezier(reference);
    EXPECT_NE(random.State(), 1u);
    random.Reset();
    const BezierFit again = FitBezier(reference);
    EXPECT_EQ(again.curve, first.curve);
    EXPECT_EQ(again.error, first.error);
    EXPECT_LE(second.error, 0.05 * reference.size());
}

TEST(FitBezierWithTangents, KeepsTheHandleDirections) {
    FitRandom random;
    const BezierSegment arch{{0, 0}, {0, 20}, {30, 20}, {30, 0}};
    const std::vector<Point> reference = SampleCurve(arch, 30);
    // Both tangents point from an end towards its handle, so the one at the far end is also {0,
    // 1}, not the direction of travel. The search changes only the handles' lengths.
    const BezierFit fit = FitBezierWithTangents(reference, 100, {0, 1}, {0, 1}, random);
    EXPECT_NEAR(fit.curve.p1.x, 0, 1e-12);
    EXPECT_GT(fit.curve.p1.y, 0);
    EXPECT_NEAR(fit.curve.p2.x, 30, 1e-12);
    EXPECT_GT(fit.curve.p2.y, 0);
    // The handles are searched towards the exact length 20.
    EXPECT_NEAR(fit.curve.p1.y, 20, 2);
    // 50 / 2.8 is about 17.86, shorter than the exact 20, and the fit has to do better than
    // handles of that length.
    EXPECT_LT(fit.error, CurveFitError(reference, {arch.p0, {0, 50.0 / 2.8}, {30, 50.0 / 2.8}, arch.p3}));
}

TEST(FitBezierWithTangents, ZeroTangentsPointAtTheOtherEnd) {
    FitRandom random;
    const std::vector<Point> reference{{0, 0}, {1, 0}, {2, 0}};
    const BezierFit fit = FitBezierWithTangents(reference, 10, {0, 0}, {0, 0}, random);
    EXPECT_EQ(fit.error, 0);
    // Without a tangent the handle aims at the opposite end. Its starting length is 2 / 2.8, and
    // as the points already lie on the line no trial improves on it.
    EXPECT_NEAR(fit.curve.p1.x, 2 / 2.8, 1e-12);
    EXPECT_NEAR(fit.curve.p2.x, 2 - 2 / 2.8, 1e-12);
    FitRandom expected;
    // The count of 10 passed above means ten rounds, and each takes two draws.
    for (int i = 0; i < 20; ++i)
        expected.Draw();
    EXPECT_EQ(random.State(), expected.State());
    EXPECT_EQ(FitBezierWithTangents({}, 10, {}, {}, random).error, -1);
}

} // namespace
} // namespace velmar
