// Curve fitting by random search and its error measure.
#include "geometry/CurveFit.h"

#include "geometry/ErrorLowerBound.h"
#include "geometry/PointMath.h"
#include "geometry/SampledCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace velmar {
namespace {

constexpr double kNoBound = std::numeric_limits<double>::infinity();

// The error with every nearest sample searched.
double SearchedError(std::span<const Point> reference, SampledCurve& curve, double bound) {
    return ErrorSum(reference, curve, bound, [&](std::size_t, Point r) { return curve.NearestSample(r); });
}

// What the random search knows of each reference point on the current curve: its distances from
// the samples 0..19 and the first nearest sample. A trial moves one control point by |δ|, which
// moves no sample by more than 4/9·|δ|: a sample farther than the nearest one by more than twice
// that (plus a margin far above rounding) cannot become the nearest, so only the few samples
// within that reach are measured again, and none when the next nearest lies beyond it.
class NearestOnCurrentCurve {
public:
    explicit NearestOnCurrentCurve(std::size_t count) : points_(count) {}

    // widestReach bounds the reach of every trial until the next measure.
    void Measure(std::span<const Point> reference, SampledCurve& curve, double widestReach) {
        for (std::size_t i = 1; i < reference.size(); ++i) {
            Known& known = points_[i];
            double least = kNoBound;
            for (int k = 0; k < SampledCurve::kSamples; ++k) {
                known.squared[k] = SquaredDistance(reference[i], curve.Sample(k));
                least = std::min(least, known.squared[k]);
            }
            // The square root rounds monotonically: the root of the smallest square is the
            // smallest distance, the first sample at that distance is the nearest (as the strict
            // scan of NearestSample finds it), and only squares near a distance need their root
            // to be compared with it.
            const int j = FirstAtDistance(known.squared, least);
            double nextSquared = kNoBound;
            for (int k = 0; k < SampledCurve::kSamples; ++k) {
                if (k != j)
                    nextSquared = std::min(nextSquared, known.squared[k]);
            }
            known.nearest = j;
            known.distance = std::sqrt(known.squared[j]);
            known.gap = std::sqrt(nextSquared) - known.distance;
            known.error = curve.SquaredError(reference[i], j);
            const double within = known.distance + widestReach;
            const double nearWithin = within * within * (1 + 1e-12);
            known.first = j;
            known.last = j;
            known.anyNaN = false;
            for (int k = 0; k < SampledCurve::kSamples; ++k) {
                if (known.squared[k] <= nearWithin && std::sqrt(known.squared[k]) <= within) {
                    known.first = std::min(known.first, k);
                    known.last = std::max(known.last, k);
                }
                known.anyNaN |= std::isnan(known.squared[k]);
            }
        }
        widestReach_ = widestReach;
        // Largest errors first: a bound that reaches the best error does so after few points.
        order_.clear();
        for (std::size_t i = 1; i < reference.size(); ++i)
            order_.push_back({std::isnan(points_[i].error) ? kNoBound : points_[i].error, i});
        std::sort(order_.begin(), order_.end(), [](const Ranked& a, const Ranked& b) {
            return a.error > b.error || (a.error == b.error && a.index < b.index);
        });
        candidates_.clear();
        for (const Ranked& ranked : order_)
            candidates_.push_back(
                {reference[ranked.index], points_[ranked.index].first, points_[ranked.index].last});
    }

    // The reference points after the first, by falling error on the current curve, each with the
    // span of samples that may be its nearest on any trial.
    std::span<const BoundedPoint> ByFallingError() const { return candidates_; }

    int NearestFor(std::size_t i, Point r, const SampledCurve& trial, double reach) const {
        const Known& known = points_[i];
        if (known.gap > reach)
            return known.nearest;
        // The scan of NearestSample over the samples within reach, in index order. Those outside
        // first..last lie beyond the widest reach, and so beyond this one; a NaN is never beyond.
        const double within = known.distance + reach;
        const bool inSpan = reach <= widestReach_ && !known.anyNaN;
        const int last = inSpan ? known.last : SampledCurve::kSamples - 1;
        int nearest = -1;
        double best = 0.0;
        for (int k = inSpan ? known.first : 0; k <= last; ++k) {
            if (std::sqrt(known.squared[k]) > within)
                continue;
            const double candidate = SquaredDistance(r, trial.Sample(k));
            if (nearest < 0 || NearerThan(candidate, best)) {
                best = candidate;
                nearest = k;
            }
        }
        return nearest;
    }

private:
    struct Known {
        std::array<double, SampledCurve::kSamples> squared{}; // from the samples 0..19
        int nearest = 0;
        double distance = 0.0;   // from the nearest sample
        double gap = 0.0;        // to the next nearest
        double error = 0.0;      // squared
        int first = 0, last = 0; // the samples within the widest reach
        bool anyNaN = false;     // among the squares
    };
    struct Ranked {
        double error;
        std::size_t index;
    };

    // The first of the squares whose root is that of least, the smallest of them. As in the
    // strict scan, a NaN is never nearer, and sample 0 stays the nearest when its square is NaN.
    static int FirstAtDistance(const std::array<double, SampledCurve::kSamples>& squared, double least) {
        if (std::isnan(squared[0]))
            return 0;
        const double distance = std::sqrt(least);
        const double near = least * (1 + 1e-15);
        for (int k = 0; k < SampledCurve::kSamples; ++k) {
            if (squared[k] <= near && std::sqrt(squared[k]) == distance)
                return k;
        }
        return 0;
    }

    std::vector<Known> points_;
    std::vector<Ranked> order_;
    std::vector<BoundedPoint> candidates_;
    double widestReach_ = 0.0;
};

double LargestCoordinate(std::span<const Point> points) {
    double largest = 0.0;
    for (const Point& p : points)
        largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
    return largest;
}

} // namespace

double PolylineLength(std::span<const Point> points) {
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);
    return length;
}

double CurveFitError(std::span<const Point> reference, const BezierSegment& curve) {
    SampledCurve sampled(curve);
    return SearchedError(reference, sampled, kNoBound);
}

BezierFit FitBezier(std::span<const Point> reference, FitRandom& random) {
    const std::size_t n = reference.size();
    if (n == 0)
        return {};
    if (n == 1)
        return {{reference[0], reference[0], reference[0], reference[0]}, 0.0};
    if (n == 2)
        return {{reference[0], reference[0], reference[1], reference[1]}, 0.0};

    const double length = PolylineLength(reference);
    BezierSegment curve{reference[0], PointTowards(reference[0], reference[1], length / 3),
                        PointTowards(reference[n - 1], reference[n - 2], length / 3), reference[n - 1]};
    const double step = std::max(length / 100, 0.001);
    const double referenceSize = LargestCoordinate(reference);
    // Above the reach of every trial from curve c: each moves a control point by at most one step
    // per coordinate, and so by at most 1.5 steps from c in any coordinate.
    const auto widestReach = [&](const BezierSegment& c) {
        const double size = std::max({referenceSize, std::fabs(c.p1.x), std::fabs(c.p1.y), std::fabs(c.p2.x),
                                      std::fabs(c.p2.y)}) +
                            1.5 * step;
        return 2 * (4.0 / 9) * (1.5 * std::sqrt(2.0) * step) * (1 + 1e-9) + 1e-9 * (1 + size);
    };
    NearestOnCurrentCurve nearest(n);
    double error = 0.0;
    {
        SampledCurve sampled(curve);
        nearest.Measure(reference, sampled, widestReach(curve));
        error = SearchedError(reference, sampled, kNoBound);
    }

    // Each trial moves one control point by (±dx, ±dy); the order matters for the outcome.
    struct Trial {
        Point BezierSegment::*point;
        double sx;
        double sy;
    };
    constexpr int kTrials = ErrorLowerBound::kLanes;
    static constexpr std::array<Trial, kTrials> trials{{{&BezierSegment::p1, 1, 1},
                                                        {&BezierSegment::p2, 1, 1},
                                                        {&BezierSegment::p1, -1, 1},
                                                        {&BezierSegment::p2, -1, 1},
                                                        {&BezierSegment::p1, 1, -1},
                                                        {&BezierSegment::p2, 1, -1},
                                                        {&BezierSegment::p1, -1, -1},
                                                        {&BezierSegment::p2, -1, -1}}};
    for (int iteration = 0; iteration < 5000; ++iteration) {
        const double dx = random.Uniform(step);
        const double dy = random.Uniform(step);
        const double shift = 2 * (4.0 / 9) * std::sqrt(dx * dx + dy * dy) * (1 + 1e-9);
        // The trials from `next` on all start from the current curve: their bounds are taken
        // together, and again for those after a trial that is kept.
        for (int next = 0; next < kTrials;) {
            std::array<BezierSegment, kTrials> moved;
            std::array<double, kTrials> sizes;
            for (int t = 0; t < kTrials; ++t) {
                moved[t] = curve;
                Point& p = moved[t].*trials[t].point;
                p = {p.x + trials[t].sx * dx, p.y + trials[t].sy * dy};
                // The margin covers rounding, which stays far below 1e-9 of the largest coordinate.
                sizes[t] =
                    std::max({referenceSize, std::fabs(curve.p1.x), std::fabs(curve.p1.y),
                              std::fabs(curve.p2.x), std::fabs(curve.p2.y), std::fabs(p.x), std::fabs(p.y)});
            }
            const ErrorLowerBound lower(moved, sizes);
            const u32 rejected = lower.Reaching(nearest.ByFallingError(), error,
                                                ErrorLowerBound::kAllLanes & ~((1u << next) - 1));
            int kept = kTrials;
            for (int t = next; t < kTrials && kept == kTrials; ++t) {
                if (rejected & (1u << t))
                    continue;
                const double reach = shift + 1e-9 * (1 + sizes[t]);
                SampledCurve sampled(moved[t]);
                const double movedError = ErrorSum(reference, sampled, error, [&](std::size_t i, Point r) {
                    return nearest.NearestFor(i, r, sampled, reach);
                });
                if (movedError < error) {
                    curve = moved[t];
                    error = movedError;
                    nearest.Measure(reference, sampled, widestReach(curve));
                    kept = t;
                }
            }
            next = kept + 1;
        }
    }
    return {curve, error};
}

BezierFit FitBezierWithTangents(std::span<const Point> reference, int iterations, Point t0, Point t1,
                                FitRandom& random) {
    const std::size_t n = reference.size();
    if (n == 0)
        return {};
    const double length = PolylineLength(reference);
    const Point p0 = reference[0];
    const Point p3 = reference[n - 1];
    if (t0.x == 0 && t0.y == 0)
        t0 = {p3.x - p0.x, p3.y - p0.y};
    if (t1.x == 0 && t1.y == 0)
        t1 = {p0.x - p3.x, p0.y - p3.y};
    BezierSegment curve{p0, PointTowards(p0, {p0.x + t0.x, p0.y + t0.y}, length / 2.8),
                        PointTowards(p3, {p3.x + t1.x, p3.y + t1.y}, length / 2.8), p3};
    double error = CurveFitError(reference, curve);

    for (int k = 0; k < iterations; ++k) {
        const double f = 1.0 / (2 * k + 70);
        const double a = random.Uniform(f);
        const double b = random.Uniform(f);
        const std::array<std::array<double, 2>, 4> factors{
            {{1 + a, 1 + b}, {1 - a, 1 - b}, {1 + a, 1 - b}, {1 - a, 1 + b}}};
        for (const auto& [alpha, beta] : factors) {
            const BezierSegment scaled{p0, Lerp(p0, curve.p1, alpha), Lerp(p3, curve.p2, beta), p3};
            SampledCurve sampled(scaled);
            const double scaledError = SearchedError(reference, sampled, error);
            if (scaledError < error) {
                curve = scaled;
                error = scaledError;
                if (error == 0)
                    return {curve, error};
            }
        }
    }
    return {curve, error};
}

} // namespace velmar
