// Hit test of a path: its segments and lone start points against a document point.
#include "model/PathObject.h"

#include "geometry/PointMath.h"
#include "geometry/SegmentHit.h"

namespace velmar {

GraphicObject* PathObject::HitTest(double x, double y, double tolerance) {
    const Point target{x, y};
    const u32 n = CountNodes();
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
