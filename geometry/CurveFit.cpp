// Curve fitting by random search and its error measure.
#include "geometry/CurveFit.h"

#include "geometry/PointMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velmar {
namespace {

constexpr int kSamples = 20; // the segment is sampled at k/20, k = 0..20

double SquaredDistance(Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return dx * dx + dy * dy;
}

// One chord between neighbouring samples, with the line constants of FootOfPerpendicular taken out
// of the per-point work. The arithmetic per point is the same as FootOfPerpendicular's.
struct Chord {
    Point u;
    double minX, maxX, minY, maxY;
    bool horizontal, vertical;
    double m, k, mPlusK;

    Chord() = default;
    Chord(Point from, Point to)
        : u(from), minX(std::min(from.x, to.x)), maxX(std::max(from.x, to.x)), minY(std::min(from.y, to.y)),
          maxY(std::max(from.y, to.y)), horizontal(std::fabs(from.y - to.y) < 1e-6),
          vertical(!horizontal && std::fabs(from.x - to.x) < 1e-6), m(0), k(0), mPlusK(0) {
        if (!horizontal && !vertical) {
            m = (to.y - from.y) / (to.x - from.x);
            k = 1 / m;
            mPlusK = m + k;
        }
    }

    // Perpendicular distance of r when the foot lies inside the chord's box; otherwise the distance
    // of the nearer end, given as the squared distances of both ends.
    double Error(Point r, double squaredToU, double squaredToV) const {
        Point f;
        if (horizontal) {
            f = {r.x, u.y};
        } else if (vertical) {
            f = {u.x, r.y};
        } else {
            const double px = r.x - u.x;
            const double py = r.y - u.y;
            const double du = (k * px + py) / mPlusK;
            const double dv = -k * (du - px) + py;
            f = {u.x + du, u.y + dv};
        }
        if (minX <= f.x && f.x <= maxX && minY <= f.y && f.y <= maxY)
            return std::sqrt(SquaredDistance(r, f));
        return std::sqrt(std::min(squaredToU, squaredToV));
    }
};

// Samples 0..19 are the candidates for the nearest sample, searched in groups of four whose boxes
// let a point skip the groups that lie clearly farther away than a good first guess.
constexpr int kGroupSize = 4;
constexpr int kGroups = kSamples / kGroupSize;

struct Box {
    double minX, maxX, minY, maxY;

    double SquaredDistance(Point r) const {
        const double dx = std::max({minX - r.x, 0.0, r.x - maxX});
        const double dy = std::max({minY - r.y, 0.0, r.y - maxY});
        return dx * dx + dy * dy;
    }
};

struct SampledCurve {
    std::array<Point, kSamples + 1> samples;
    std::array<Chord, kSamples> chords;
    std::array<Box, kGroups> groups;

    explicit SampledCurve(const BezierSegment& curve) {
        samples[0] = curve.p0;
        for (int k = 1; k < kSamples; ++k)
            samples[k] = BezierPoint(curve.p0, curve.p1, curve.p2, curve.p3, k / double(kSamples));
        samples[kSamples] = curve.p3;
        for (int k = 0; k < kSamples; ++k)
            chords[k] = Chord(samples[k], samples[k + 1]);
        for (int g = 0; g < kGroups; ++g) {
            Box& box = groups[g];
            const Point first = samples[g * kGroupSize];
            box = {first.x, first.x, first.y, first.y};
            for (int k = g * kGroupSize + 1; k < (g + 1) * kGroupSize; ++k) {
                box.minX = std::min(box.minX, samples[k].x);
                box.maxX = std::max(box.maxX, samples[k].x);
                box.minY = std::min(box.minY, samples[k].y);
                box.maxY = std::max(box.maxY, samples[k].y);
            }
        }
    }
};

// Whether sqrt(candidate) < sqrt(best), deciding on the squares where the gap is safely larger than
// the rounding of sqrt, so that the result equals comparing the rounded distances.
bool NearerThan(double candidate, double best) {
    if (!(candidate < best))
        return false;
    return candidate < best * 0.999999999999999 || std::sqrt(candidate) < std::sqrt(best);
}

// The first of the samples 0..19 with the smallest distance from r, as a strict scan over them
// finds it. A group whose box lies farther than the guess (with a margin far above rounding) holds
// no sample as near as the nearest one, so it cannot change the outcome of the scan.
int NearestSample(const SampledCurve& curve, Point r, int guess) {
    const double limit = SquaredDistance(r, curve.samples[guess]) * (1 + 1e-12);
    int nearest = -1;
    double best = 0.0;
    for (int g = 0; g < kGroups; ++g) {
        if (curve.groups[g].SquaredDistance(r) > limit)
            continue;
        for (int k = g * kGroupSize; k < (g + 1) * kGroupSize; ++k) {
            const double candidate = SquaredDistance(r, curve.samples[k]);
            if (nearest < 0 || NearerThan(candidate, best)) {
                best = candidate;
                nearest = k;
            }
        }
    }
    return nearest;
}

// The error sum, given up as soon as it reaches bound: a trial is only kept when its error stays
// strictly below the best one, and adding distances never lowers the sum.
double ErrorSum(std::span<const Point> reference, const SampledCurve& curve, double bound) {
    const auto& s = curve.samples;
    double total = 0.0;
    int j = 0; // neighbouring reference points usually share their nearest sample
    for (std::size_t i = 1; i < reference.size(); ++i) {
        const Point r = reference[i];
        // The end sample is never the nearest one; the chord after sample 19 covers it.
        j = NearestSample(curve, r, j);
        const double squaredJ = SquaredDistance(r, s[j]);
        double d = std::sqrt(squaredJ);
        if (j > 0)
            d = std::min(d, curve.chords[j - 1].Error(r, SquaredDistance(r, s[j - 1]), squaredJ));
        d = std::min(d, curve.chords[j].Error(r, squaredJ, SquaredDistance(r, s[j + 1])));
        total += d;
        if (total >= bound)
            break;
    }
    return total;
}

constexpr double kNoBound = std::numeric_limits<double>::infinity();

} // namespace

double PolylineLength(std::span<const Point> points) {
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);
    return length;
}

double CurveFitError(std::span<const Point> reference, const BezierSegment& curve) {
    return ErrorSum(reference, SampledCurve(curve), kNoBound);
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
    double error = CurveFitError(reference, curve);

    // Each trial moves one control point by (±dx, ±dy); the order matters for the outcome.
    struct Trial {
        Point BezierSegment::*point;
        double sx;
        double sy;
    };
    static constexpr std::array<Trial, 8> trials{{{&BezierSegment::p1, 1, 1},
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
        for (const Trial& trial : trials) {
            BezierSegment moved = curve;
            Point& p = moved.*trial.point;
            p = {p.x + trial.sx * dx, p.y + trial.sy * dy};
            const double movedError = ErrorSum(reference, SampledCurve(moved), error);
            if (movedError < error) {
                curve = moved;
                error = movedError;
            }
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
            const double scaledError = ErrorSum(reference, SampledCurve(scaled), error);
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
