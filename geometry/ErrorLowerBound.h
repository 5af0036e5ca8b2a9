// A cheap lower bound of the curve-fit error of a sampled curve, per reference point: distances
// from the chord lines by cross products instead of the divisions of the exact foot. Internal to
// the curve fitting, which measures exactly only the trials this bound cannot reject.
#pragma once

#include "core/Point.h"
#include "geometry/SampledCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace velmar {

// A reference point with the span of samples that may be its nearest on the curve measured.
struct BoundedPoint {
    Point r;
    int first, last;
};

class ErrorLowerBound {
public:
    // size bounds the absolute coordinates of the reference points and the curve's control points;
    // it scales the margin that covers the rounding of the exact measure.
    ErrorLowerBound(const SampledCurve& curve, double size);

    // False for coordinates so large or small that the margin is not known to hold.
    bool Usable() const { return usable_; }

    // Whether the exact error sum over the points (in any order) surely reaches bound: their
    // bounds summed, given a slack for the rounding of this sum and of the exact one.
    bool Reaches(std::span<const BoundedPoint> points, double bound) const;

private:
    static constexpr int kChords = SampledCurve::kSamples; // chord c runs from sample c to c + 1
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    // Never above the distance the exact measure gives r when its nearest sample lies in
    // first..last; 0 at least.
    double PointBound(Point r, int first, int last) const;

    // Squared distance of r from the line of chord c where its foot may lie inside the chord
    // (within the tolerance of the exact foot's rounding), kFar where it surely lies outside.
    double LineSquared(int c, Point r) const;

    const SampledCurve& curve_;
    std::array<double, kChords> ux_, uy_, vx_, vy_; // start and direction of each chord
    std::array<double, kChords> length2_, inverse2_, tolerance_;
    std::array<double, kChords> margin_; // what the exact measure may lie below the chord's bound
    bool usable_ = false;
};

} // namespace velmar
