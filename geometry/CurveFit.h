// Fitting one cubic Bézier segment to a run of reference points by a seeded random search
// (the sequence of FitRandom), and the error measure the search minimises.
#pragma once

#include "core/Point.h"
#include "geometry/Bezier.h"
#include "geometry/FitRandom.h"

#include <span>

namespace velmar {

struct BezierFit {
    BezierSegment curve;
    double error = -1.0; // -1 when there was nothing to fit
};

// Length of the polyline through the points.
double PolylineLength(std::span<const Point> points);

// Sum over the reference points after the first of their distance from the segment, sampled at
// 21 parameters and refined on the chords beside the nearest sample: a sum, not a maximum.
double CurveFitError(std::span<const Point> reference, const BezierSegment& curve);

// End points fixed on the first and last reference point; 5000 random moves of the two control
// points, each kept when it lowers the error. No early stop: the best segment found is returned.
BezierFit FitBezier(std::span<const Point> reference, FitRandom& random = TheFitRandom());

// As FitBezier, but the handles keep the directions of the tangents t0 and t1 (a zero tangent
// points at the other end) and only their lengths are searched, in `iterations` steps.
BezierFit FitBezierWithTangents(std::span<const Point> reference, int iterations, Point t0, Point t1,
                                FitRandom& random = TheFitRandom());

} // namespace velmar
