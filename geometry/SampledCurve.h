// The sampled form of a cubic segment that the curve-fit error measure works on: 21 samples, the
// chords between them and the nearest-sample search. Internal to the curve fitting.
#pragma once

#include "core/Point.h"
#include "core/Types.h"
#include "geometry/Bezier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

namespace velmar {

// Squared Euclidean distance, with the differences taken as Distance takes them.
inline double SquaredDistance(Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return dx * dx + dy * dy;
}

// Whether sqrt(candidate) < sqrt(best): decided on the squares where the gap lies safely above
// the rounding of sqrt, so the answer equals comparing the rounded distances.
inline bool NearerThan(double candidate, double best) {
    if (!(candidate < best))
        return false;
    return candidate < best * 0.999999999999999 || std::sqrt(candidate) < std::sqrt(best);
}

class SampledCurve {
public:
    static constexpr int kSamples = 20; // samples at k/20, k = 0..20; 0..19 are nearest candidates

    explicit SampledCurve(const BezierSegment& curve);

    // The Bernstein weights of the samples 1..19 (entry 0 unused).
    static const std::array<BezierWeights, kSamples>& Weights();

    Point Sample(int k) const { return samples_[k]; }

    // The first of the samples 0..19 at the smallest distance from r, as a strict scan in index
    // order finds it.
    int NearestSample(Point r) const;

    // The squared error of r given its nearest sample j: the smallest of the squared distances of
    // sample j, of the feet on the chords j-1..j and j..j+1 where they lie inside, and of sample 20
    // when j is 19 and the foot on the last chord lies outside. (The other chord ends are never
    // nearer than sample j, and the square root of the smallest square is the smallest distance.)
    double SquaredError(Point r, int j);

private:
    // A chord with the line constants of FootOfPerpendicular taken out of the per-point work; the
    // per-point arithmetic is FootOfPerpendicular's. Left uninitialised until it is built.
    struct Chord {
        Point u;
        double minX, maxX, minY, maxY;
        bool horizontal, vertical;
        double m, k, mPlusK;

        Chord() = default;
        Chord(Point from, Point to);
        // The stand-in before sample 0, whose box holds no point.
        static Chord None();
        // Squared distance of r from the foot of its perpendicular, kOutside when the foot lies
        // outside the chord's box.
        double FootSquared(Point r) const;
    };
    static constexpr double kOutside = std::numeric_limits<double>::infinity();

    // Chords are built on first use: a trial that fails early needs only a few.
    const Chord& ChordAt(int c);

    std::array<Point, kSamples + 1> samples_;
    // chords_[c + 1] runs from sample c to sample c + 1; chords_[0] stands before sample 0 and has
    // no inside.
    std::array<Chord, kSamples + 1> chords_;
    u32 builtChords_ = 1;
};

inline const SampledCurve::Chord& SampledCurve::ChordAt(int c) {
    if (!(builtChords_ & (1u << c))) {
        chords_[c] = Chord(samples_[c - 1], samples_[c]);
        builtChords_ |= 1u << c;
    }
    return chords_[c];
}

inline double SampledCurve::Chord::FootSquared(Point r) const {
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
    // Without branches: whether the foot lies inside is as good as random from point to point.
    const bool inside = (minX <= f.x) & (f.x <= maxX) & (minY <= f.y) & (f.y <= maxY);
    const double squared = velmar::SquaredDistance(r, f);
    return inside ? squared : kOutside;
}

inline double SampledCurve::SquaredError(Point r, int j) {
    const double before = ChordAt(j).FootSquared(r); // chord j-1..j (none before sample 0)
    const double after = ChordAt(j + 1).FootSquared(r);
    double squared = std::min({velmar::SquaredDistance(r, samples_[j]), before, after});
    if (j + 1 == kSamples && after == kOutside)
        squared = std::min(squared, velmar::SquaredDistance(r, samples_[kSamples]));
    return squared;
}

// The error sum over the reference points after the first, given up as soon as it reaches bound
// (a trial only counts when it stays strictly below the best error, and adding distances never
// lowers a sum). nearestOf(i, r) gives the nearest sample of reference point i.
template <typename NearestOf>
double ErrorSum(std::span<const Point> reference, SampledCurve& curve, double bound, NearestOf&& nearestOf) {
    double total = 0.0;
    for (std::size_t i = 1; i < reference.size(); ++i) {
        const Point r = reference[i];
        total += std::sqrt(curve.SquaredError(r, nearestOf(i, r)));
        if (total >= bound)
            break;
    }
    return total;
}

} // namespace velmar
