// Cubic Bézier evaluation and splitting.
#include "geometry/Bezier.h"

#include "geometry/PointMath.h"

namespace velmar {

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
