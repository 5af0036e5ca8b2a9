// Meeting point of two end segments of a path.
#include "nodes/IntersectEndSegments.h"

#include "geometry/PointMath.h"
#include "model/PathObject.h"

#include <cmath>

namespace velmar {

bool IntersectEndSegments(PathObject& path, u32 i, u32 j) {
    const u32 n = path.CountNodes();
    if (i < 1 || i >= n || j >= n || j + 1 >= n)
        return false;
    if (j + 2 == i || j + 1 == i || j == i) // two of the four entries would be the same
        return false;
    const Point p1 = path.GetNode(i - 1), p2 = path.GetNode(i), p3 = path.GetNode(j),
                p4 = path.GetNode(j + 1);

    // Slope-intercept lines; vertical ones are tipped by 1e-6, parallel ones turned apart by 1e-6.
    double x1 = p1.x, x3 = p3.x;
    if (std::fabs(x1 - p2.x) < 1e-6)
        x1 = p2.x + 1e-6;
    if (std::fabs(x3 - p4.x) < 1e-6)
        x3 = p4.x + 1e-6;
    const double m1 = (p1.y - p2.y) / (x1 - p2.x);
    double m2 = (p3.y - p4.y) / (x3 - p4.x);
    const double b1 = p1.y - m1 * x1;
    const double b2 = p4.y - m2 * p4.x;
    if (std::fabs(m1 - m2) < 1e-6)
        m2 = m1 + 1e-6;
    const Point s{(b2 - b1) / (m1 - m2), (m1 * b2 - m2 * b1) / (m1 - m2)};

    // The meeting point must lie on both rays; the angles are compared without wrapping at 0/2π.
    const double a1 = PolarAngle(p1.x - p2.x, p1.y - p2.y);
    const double a2 = PolarAngle(p1.x - s.x, p1.y - s.y);
    const double a3 = PolarAngle(p4.x - p3.x, p4.y - p3.y);
    const double a4 = PolarAngle(p4.x - s.x, p4.y - s.y);
    if (!(std::fabs(a1 - a2) < 0.01 && std::fabs(a3 - a4) < 0.01))
        return false;
    path.SetNode(i, s);
    path.SetNode(j, s);
    return true;
}

} // namespace velmar
