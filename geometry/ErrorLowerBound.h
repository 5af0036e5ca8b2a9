// A cheap lower bound of the curve-fit error of a sampled curve, per reference point: distances
// from the chord lines by cross products instead of the divisions of the exact foot. Internal to
// the curve fitting, which measures exactly only the trials this bound cannot reject.
#pragma once

#include "core/Point.h"
#include "geometry/SampledCurve.h"

#include <array>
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
    // Samples the curve as SampledCurve does. size bounds the absolute coordinates of the reference
    // points and the curve's control points; it scales the margin that covers the rounding of the
    // exact measure.
    ErrorLowerBound(const BezierSegment& curve, double size);

    // False for coordinates so large or small that the margin is not known to hold.
    bool Usable() const { return usable_; }

    // Whether the exact error sum over the points (in any order) surely reaches bound: their
    // bounds summed, given a slack for the rounding of this sum and of the exact one.
    bool Reaches(std::span<const BoundedPoint> points, double bound) const;

private:
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    // The line of one chord, with what the exact measure may lie below its bound.
    struct Chord {
        double ux, uy; // start
        double vx, vy; // direction
        double length2, inverse2;
        double tolerance; // of the along-chord test; -kFar for the stand-in before sample 0
        double margin;

        // Squared distance of r from the line where its foot may lie inside the chord (within the
        // tolerance of the exact foot's rounding), kFar where it surely lies outside.
        double LineSquared(Point r) const;
    };

    // Never above the distance the exact measure gives r when its nearest sample lies in
    // first..last; 0 at least.
    double PointBound(const BoundedPoint& point) const;

    std::array<Point, SampledCurve::kSamples + 1> samples_;
    // chords_[c + 1] runs from sample c to sample c + 1; chords_[0] stands before sample 0.
    std::array<Chord, SampledCurve::kSamples + 1> chords_;
    bool usable_ = false;
};

} // namespace velmar
