// Hit tests of a point against straight and cubic segments.
#include "geometry/SegmentHit.h"

#include "geometry/PointMath.h"

#include <algorithm>

namespace velmar {

// Decides whether a point lies on a segment by dropping a perpendicular onto a chord and checking
// that the foot falls between its ends. A straight segment is one such chord, a cubic a run of
// them. Both tests try the end point first, so it wins where both results would apply.
ChordDistance ChordTest(Point u, Point v, Point p) {
    const Point f = FootOfPerpendicular(u, v, p);
    const bool inside = std::min(u.x, v.x) <= f.x && f.x <= std::max(u.x, v.x) && std::min(u.y, v.y) <= f.y &&
                        f.y <= std::max(u.y, v.y);
    return {Distance(p, f), inside};
}

HitResult HitSegment(Point a, Point b, Point p, double tol) {
    if (NearPoint(b, p, tol))
        return HitEndPoint;
    const ChordDistance chord = ChordTest(a, b, p);
    return chord.footInside && chord.distance <= tol ? HitOnSegment : HitNone;
}

HitResult HitBezier(Point p0, Point p1, Point p2, Point p3, Point p, double tol, double step, Point* outPoint,
                    double* outT) {
    if (NearPoint(p3, p, tol))
        return HitEndPoint;
    // Power form B(t) = a·t³ + b·t² + c·t + p0.
    const Point c{3 * (p1.x - p0.x), 3 * (p1.y - p0.y)};
    // Each coefficient builds on the one before: coordinates 0, 1, 2, 3 give c = 3, b = 0, a = 0,
    // that is 3t.
    const Point b{3 * (p2.x - p1.x) - c.x, 3 * (p2.y - p1.y) - c.y};
    const Point a{p3.x - p0.x - c.x - b.x, p3.y - p0.y - c.y - b.y};
    // This also catches zero and negative steps, with which t would never reach 1.
    if (step < 0.01)
        step = 0.1;
    Point previous = p0;
    // t is accumulated by repeated addition: with step 0.1 it ends at 0.9999999999999999.
    for (double t = step; t < 1.0; t += step) {
        const Point q{a.x * t * t * t + b.x * t * t + c.x * t + p0.x,
                      a.y * t * t * t + b.y * t * t + c.y * t + p0.y};
        const ChordDistance chord = ChordTest(previous, q, p);
        // The first chord within tolerance ends the walk, even if a later one is nearer.
        if (chord.footInside && chord.distance <= tol) {
            if (outPoint)
                *outPoint = q;
            if (outT)
                *outT = t;
            return HitOnSegment;
        }
        previous = q;
    }
    return HitNone;
}

} // namespace velmar
