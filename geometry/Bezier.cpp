// Cubic Bézier evaluation and splitting.
#include "geometry/Bezier.h"

#include "geometry/PointMath.h"

namespace velmar {

BezierWeights WeightsAt(double t) {
    const double u = 1 - t;
    return {u * u * u, 3 * t * u * u, 3 * t * t * u, t * t * t};
}

Point BezierPoint(Point p0, Point p1, Point p2, Point p3, const BezierWeights& w) {
    return {w.w0 * p0.x + w.w1 * p1.x + w.w2 * p2.x + w.w3 * p3.x,
            w.w0 * p0.y + w.w1 * p1.y + w.w2 * p2.y + w.w3 * p3.y};
}

Point BezierPoint(Point p0, Point p1, Point p2, Point p3, double t) {
    return BezierPoint(p0, p1, p2, p3, WeightsAt(t));
}

bool SplitBezier(Point q0, Point q1, Point q2, Point q3, double t, BezierSegment& left,
                 BezierSegment& right) {
    if (t < 0.001 || t > 0.999)
        return false;
    const Point m = BezierPoint(q0, q1, q2, q3, t);
    const Point before = BezierPoint(q0, q1, q2, q3, t - 0.001);
    const Point after = BezierPoint(q0, q1, q2, q3, t + 0.001);
    // Handle lengths from the chord lengths of the numeric tangent (factor 333.99).
    const double handleLeft = Distance(before, m) * 33.399 * 10;
    const double handleRight = Distance(m, after) * 33.399 * 10;
    const Point d{after.x - before.x, after.y - before.y};
    left = {q0, Lerp(q0, q1, t), PointTowards(m, {m.x - d.x, m.y - d.y}, t * handleLeft), m};
    right = {m, PointTowards(m, {m.x + d.x, m.y + d.y}, (1 - t) * handleRight), Lerp(q3, q2, 1 - t), q3};
    return true;
}

} // namespace velmar
