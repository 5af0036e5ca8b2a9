// Cubic Bézier segments: evaluation and splitting at a parameter.
#pragma once

#include "core/Point.h"

namespace velmar {

// One cubic segment: start p0, control points p1 and p2, end p3.
struct BezierSegment {
    Point p0;
    Point p1;
    Point p2;
    Point p3;

    constexpr bool operator==(const BezierSegment&) const = default;
};

// The Bernstein weights of the four points at t, for evaluating many segments at one parameter.
struct BezierWeights {
    double w0, w1, w2, w3;
};
inline BezierWeights WeightsAt(double t) {
    const double u = 1 - t;
    return {u * u * u, 3 * t * u * u, 3 * t * t * u, t * t * t};
}

// The point of the segment at t (Bernstein form, each coordinate separately).
inline Point BezierPoint(Point p0, Point p1, Point p2, Point p3, const BezierWeights& w) {
    return {w.w0 * p0.x + w.w1 * p1.x + w.w2 * p2.x + w.w3 * p3.x,
            w.w0 * p0.y + w.w1 * p1.y + w.w2 * p2.y + w.w3 * p3.y};
}
inline Point BezierPoint(Point p0, Point p1, Point p2, Point p3, double t) {
    return BezierPoint(p0, p1, p2, p3, WeightsAt(t));
}

// Splits the segment at t into left and right. Refuses (false, outputs untouched) for t below
// 0.001 or above 0.999. The outer control points are those of the exact subdivision; the two
// inner ones lie on a numeric tangent at the split point, so their handles come out slightly
// longer than exact subdivision would give.
bool SplitBezier(Point q0, Point q1, Point q2, Point q3, double t, BezierSegment& left, BezierSegment& right);

} // namespace velmar
