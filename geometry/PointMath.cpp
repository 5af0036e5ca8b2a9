// Small plane helpers shared by the curve routines.
#include "geometry/PointMath.h"

#include <cmath>
#include <numbers>

namespace velmar {

// Interpolates points, measures lengths and directions, and drops perpendiculars, with no state
// kept between calls. PointTowards converts a distance into an interpolation parameter and so
// depends on the two point helpers before it.
Point Lerp(Point a, Point b, double t) {
    return {(b.x - a.x) * t + a.x, (b.y - a.y) * t + a.y};
}

double Distance(Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

Point PointTowards(Point a, Point b, double distance) {
    if (std::fabs(distance) < 1e-7)
        return a;
    const double length = Distance(a, b);
    if (length < 1e-7)
        return b;
    // A negative distance leads away from b, and one longer than the segment goes past it.
    return Lerp(a, b, distance / length);
}

double PolarAngle(double dx, double dy) {
    constexpr double pi = std::numbers::pi;
    const double ax = std::fabs(dx);
    const double ay = std::fabs(dy);
    double base = 0.0; // NaN input fails every comparison
    if (ax > ay)
        base = std::atan(ay / ax);
    else if (ax == ay)
        base = pi / 4;
    else if (ax < ay)
        base = pi / 2 - std::atan(ax / ay);
    // Unfolds the first-quadrant angle by the signs: (-1, 1) has base π/4 and gives 3π/4, (-1, -1)
    // gives 5π/4.
    if (dx < 0)
        return dy < 0 ? base + pi : pi - base;
    return dy < 0 ? 2 * pi - base : base;
}

Point FootOfPerpendicular(Point a, Point b, Point p) {
    if (std::fabs(a.y - b.y) < 1e-6)
        return {p.x, a.y};
    if (std::fabs(a.x - b.x) < 1e-6)
        return {a.x, p.y};
    const double m = (b.y - a.y) / (b.x - a.x);
    const double k = 1 / m;
    const double px = p.x - a.x;
    const double py = p.y - a.y;
    // Intersects the line with its perpendicular, relative to a: a = (0, 0), b = (2, 2), p = (2,
    // 0) give m = k = 1, u = 1, v = 1.
    const double u = (k * px + py) / (m + k);
    const double v = -k * (u - px) + py;
    return {a.x + u, a.y + v};
}

bool NearPoint(Point q, Point p, double tol) {
    return q.x - tol <= p.x && p.x <= q.x + tol && q.y - tol <= p.y && p.y <= q.y + tol;
}

} // namespace velmar
