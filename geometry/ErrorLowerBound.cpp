// The lower bound of the curve-fit error and its margins.
#include "geometry/ErrorLowerBound.h"

#include "core/Types.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace velmar {
namespace {

// Above a / b for positive normal numbers, from their exponents alone: below 2^(ea - eb + 1).
double RatioBound(double a, double b) {
    const int ea = static_cast<int>(std::bit_cast<u64>(a) >> 52);
    const int eb = static_cast<int>(std::bit_cast<u64>(b) >> 52);
    return std::bit_cast<double>(static_cast<u64>(ea - eb + 1 + 1023) << 52);
}

} // namespace

// The exact foot (FootOfPerpendicular's slope form) loses up to a few dozen roundings of the
// coordinate size, amplified by |k| = |dx/dy| of the chord; the margin allows more than ten times
// that. Nearly horizontal or vertical chords take the axis-parallel foot, off the true line by less
// than 1e-6, and are not placed along the chord: their foot counts as near.
ErrorLowerBound::ErrorLowerBound(const BezierSegment& curve, double size) {
    if (!(size >= 1e-30 && size <= 1e50))
        return;
    constexpr double roundoff = std::numeric_limits<double>::epsilon() / 2;
    const double rounding = roundoff * size + 1e-250;
    // The samples exactly as SampledCurve computes them.
    const auto& weights = SampledCurve::Weights();
    samples_[0] = curve.p0;
    for (int k = 1; k < SampledCurve::kSamples; ++k)
        samples_[k] = BezierPoint(curve.p0, curve.p1, curve.p2, curve.p3, weights[k]);
    samples_[SampledCurve::kSamples] = curve.p3;
    chords_[0] = {0, 0, 0, 0, 0, 0, -kFar, 0};
    for (int c = 0; c < SampledCurve::kSamples; ++c) {
        Chord& chord = chords_[c + 1];
        chord.ux = samples_[c].x;
        chord.uy = samples_[c].y;
        chord.vx = samples_[c + 1].x - samples_[c].x;
        chord.vy = samples_[c + 1].y - samples_[c].y;
        chord.length2 = chord.vx * chord.vx + chord.vy * chord.vy;
        chord.inverse2 = chord.length2 >= 1e-60 ? 1 / chord.length2 : 0.0;
        const double ax = std::fabs(chord.vx);
        const double ay = std::fabs(chord.vy);
        // |vx|, |vy| >= 1e-6 and <= 4·size here, so the exponents of RatioBound stay in range.
        const bool axisParallel = (ay < 1e-6) | (ax < 1e-6);
        chord.margin =
            axisParallel ? rounding * 640 + 2e-6 : rounding * (512 * (1 + RatioBound(ax, ay)) + 128);
        chord.tolerance = (axisParallel | (chord.inverse2 == 0)) ? kFar : (ax + ay) * chord.margin + 1e-300;
    }
    usable_ = true;
}

inline double ErrorLowerBound::Chord::LineSquared(Point r) const {
    const double px = r.x - ux;
    const double py = r.y - uy;
    const double along = px * vx + py * vy;
    const double across = px * vy - py * vx;
    // Branches: the points come in the same order on every trial, and so does the answer mostly.
    const bool mayBeInside = (along >= -tolerance) & (along <= length2 + tolerance);
    return mayBeInside ? across * across * inverse2 : kFar;
}

inline double ErrorLowerBound::PointBound(const BoundedPoint& point) const {
    // The candidates of every nearest sample j in the span: sample j, the chords on either side
    // and, for j = 19, the end sample.
    const Point r = point.r;
    const int end = point.last + 1 == SampledCurve::kSamples ? SampledCurve::kSamples : point.last;
    double squared = std::min(SquaredDistance(r, samples_[point.first]), SquaredDistance(r, samples_[end]));
    const Chord& before = chords_[point.first];
    const Chord& after = chords_[point.last + 1];
    squared = std::min({squared, before.LineSquared(r), after.LineSquared(r)});
    double margin = std::max(before.margin, after.margin);
    for (int k = point.first + 1; k <= point.last; ++k) {
        const Chord& chord = chords_[k];
        squared = std::min({squared, SquaredDistance(r, samples_[k]), chord.LineSquared(r)});
        margin = std::max(margin, chord.margin);
    }
    return std::max(0.0, std::sqrt(squared) - margin);
}

bool ErrorLowerBound::Reaches(std::span<const BoundedPoint> points, double bound) const {
    const double slack = 1 - 8.0 * double(points.size() + 3) * std::numeric_limits<double>::epsilon();
    double total = 0.0;
    for (const BoundedPoint& point : points) {
        total += PointBound(point);
        if (total * slack >= bound)
            return true;
    }
    return false;
}

} // namespace velmar
