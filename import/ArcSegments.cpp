// Arc to Bézier: each piece of at most 90 degrees gets handles of length 4/3·tan(θ/4).
#include "import/ArcSegments.h"

#include "model/PathObject.h"

#include <cmath>
#include <numbers>

namespace velmar {

// Turns elliptical arcs into cubic Bézier segments appended to a PathObject. AppendSvgArc works
// out centre, start angle and sweep from the two end points and hands them to AppendEllipseArc.
// That walks the arc in equal steps, taking its points from EllipsePoint and its handle directions
// from EllipseTangent. Neither function issues a move-to, so the path must already end at the
// arc's start.
Point EllipsePoint(Point centre, double rx, double ry, double rotation, double t) {
    const double c = std::cos(rotation), s = std::sin(rotation);
    const double x = rx * std::cos(t), y = ry * std::sin(t);
    return {centre.x + c * x - s * y, centre.y + s * x + c * y};
}

namespace {

// The derivative of EllipsePoint at t.
Point EllipseTangent(double rx, double ry, double rotation, double t) {
    const double c = std::cos(rotation), s = std::sin(rotation);
    const double x = -rx * std::sin(t), y = ry * std::cos(t);
    return {c * x - s * y, s * x + c * y};
}

} // namespace

void AppendEllipseArc(PathObject& path, Point centre, double rx, double ry, double rotation, double start,
                      double sweep) {
    // The 1e-9 keeps rounding from adding a piece, so a quarter turn that comes out a hair above 1
    // stays one piece. A zero sweep still gives one.
    const int pieces =
        std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    const double step = sweep / pieces;
    // k takes the sign of step, so a negative sweep turns both handles round. For 90 degrees it is
    // about 0.5523.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    double t = start;
    Point p = EllipsePoint(centre, rx, ry, rotation, t);
    for (int i = 0; i < pieces; ++i) {
        // Computed from start each time, so rounding does not add up over the pieces.
        const double t2 = start + step * (i + 1);
        const Point q = EllipsePoint(centre, rx, ry, rotation, t2);
        const Point d1 = EllipseTangent(rx, ry, rotation, t);
        const Point d2 = EllipseTangent(rx, ry, rotation, t2);
        path.CurveTo({p.x + k * d1.x, p.y + k * d1.y}, {q.x - k * d2.x, q.y - k * d2.y}, q);
        p = q;
        t = t2;
    }
}

void AppendSvgArc(PathObject& path, Point from, double rx, double ry, double rotationDegrees, bool large,
                  bool sweep, Point end) {
    if (from.x == end.x && from.y == end.y)
        return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) {
        path.LineTo(end);
        return;
    }
    const double phi = rotationDegrees * std::numbers::pi / 180;
    const double c = std::cos(phi), s = std::sin(phi);
    const double hx = (from.x - end.x) / 2, hy = (from.y - end.y) / 2;
    // Half the chord in the ellipse's own axes: seen from the chord's middle, from lies at (x1,
    // y1) and end at (-x1, -y1).
    const double x1 = c * hx + s * hy, y1 = -s * hx + c * hy;
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // Above 1 the ellipse cannot span the chord. Radii of 1 for a chord of 4 give lambda 4, so
    // both grow by 2 and just reach.
    if (lambda > 1) {
        const double r = std::sqrt(lambda);
        rx *= r;
        ry *= r;
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After that scaling num is about 0 and may round below it; max keeps the root real.
    double factor = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    // Two centres fit, one on each side of the chord; the two flags together pick the side.
    if (large == sweep)
        factor = -factor;
    const double cx1 = factor * rx * y1 / ry, cy1 = -factor * ry * x1 / rx;
    const Point centre{c * cx1 - s * cy1 + (from.x + end.x) / 2, s * cx1 + c * cy1 + (from.y + end.y) / 2};
    const auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double ux = (x1 - cx1) / rx, uy = (y1 - cy1) / ry;
    const double vx = (-x1 - cx1) / rx, vy = (-y1 - cy1) / ry;
    const double start = angle(1, 0, ux, uy);
    double delta = angle(ux, uy, vx, vy);
    // atan2 gives the short way round. Without sweep, 90 degrees becomes -270.
    if (!sweep && delta > 0)
        delta -= 2 * std::numbers::pi;
    else if (sweep && delta < 0)
        delta += 2 * std::numbers::pi;
    const u32 first = path.CountNodes();
    AppendEllipseArc(path, centre, rx, ry, phi, start, delta);
    // The last piece ends exactly where the file says.
    if (path.CountNodes() > first)
        path.SetNode(path.CountNodes() - 1, end);
}

} // namespace velmar
