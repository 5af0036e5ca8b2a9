// Hit test of a path: its segments and lone start points against a document point.
#include "model/PathObject.h"

#include "geometry/PointMath.h"
#include "geometry/SegmentHit.h"

#include <algorithm>
#include <cmath>

namespace velmar {

namespace {

// Every hit lies within the tolerance of a node or of a curve point, and curve points stay in the
// box of their control points: a point beyond that box widened by the tolerance (and a margin for
// rounding) cannot hit. Paths with points that are not finite are always walked.
bool CannotHit(const Point* points, u32 count, Point target, double tolerance) {
    double left = points[0].x, right = left, bottom = points[0].y, top = bottom;
    for (u32 i = 1; i < count; ++i) {
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        bottom = std::min(bottom, points[i].y);
        top = std::max(top, points[i].y);
    }
    return BoxCannotHit({left, top, right, bottom}, target, tolerance);
}

} // namespace

bool BoxCannotHit(const Rect& box, Point target, double tolerance) {
    const double reach =
        std::max({std::fabs(box.left), std::fabs(box.right), std::fabs(box.top), std::fabs(box.bottom)});
    if (!std::isfinite(reach) || !std::isfinite(tolerance))
        return false;
    const double margin = std::fabs(tolerance) * (1 + 1e-9) + 1e-9 * (1 + reach);
    return target.x < box.left - margin || target.x > box.right + margin || target.y < box.bottom - margin ||
           target.y > box.top + margin;
}

GraphicObject* PathObject::HitTest(double x, double y, double tolerance) {
    const Point target{x, y};
    const u32 n = CountNodes();
    if (n == 0 || CannotHit(points_.Data(), n, target, tolerance))
        return nullptr;
    for (u32 i = 0; i < n; ++i) {
        const Point* p = points_.Data();
        switch (NodeKind(types_[i])) {
        case NodeLineTo:
            if (i > 0 && HitSegment(p[i - 1], p[i], target, tolerance) != HitNone)
                return this;
            break;
        case NodeBezier:
            if (i > 0 && i + 2 < n &&
                HitBezier(p[i - 1], p[i], p[i + 1], p[i + 2], target, tolerance, 0.0) != HitNone)
                return this;
            i += 2;
            break;
        case NodeMoveTo:
            if (NearPoint(p[i], target, tolerance))
                return this;
            break;
        default:
            break;
        }
    }
    return nullptr;
}

} // namespace velmar
