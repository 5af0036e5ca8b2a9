// "Hinzufügen": a new node on the nearest segment of a path.
#include "nodes/InsertNodeAt.h"

#include "geometry/Bezier.h"
#include "geometry/PointMath.h"
#include "geometry/SegmentHit.h"
#include "model/PathObject.h"

namespace velmar {
namespace {

// A point exactly on a segment is hit at every tolerance; below this the search stops shrinking
// instead of running on for ever.
constexpr double kSmallestTolerance = 1e-9;
constexpr double kShrink = 0.95;

double StartTolerance(double zoom) {
    return zoom > 0 ? 5.0 / zoom : 10.0;
}

} // namespace

bool InsertNodeAt(PathObject& path, double x, double y, double zoom) {
    const Point target{x, y};
    double tol = StartTolerance(zoom);
    const u32 n = path.CountNodes();
    int best = -1;
    double bestT = 1.0;
    for (u32 i = 1; i < n; ++i) {
        const Point* p = path.Points().Data();
        const u8 kind = NodeKind(path.GetNodeType(i));
        if (kind == NodeLineTo) {
            while (tol >= kSmallestTolerance && HitSegment(p[i - 1], p[i], target, tol) != HitNone) {
                best = static_cast<int>(i);
                tol *= kShrink;
            }
        } else if (kind == NodeBezier && i + 2 < n) {
            if (HitBezier(p[i - 1], p[i], p[i + 1], p[i + 2], target, tol, 0.1) != HitNone) {
                // A hit in the end point's box reports no parameter: it means the end itself,
                // where the curve is not split.
                double t = 1.0;
                while (tol >= kSmallestTolerance && HitBezier(p[i - 1], p[i], p[i + 1], p[i + 2], target, tol,
                                                              0.02, nullptr, &t) != HitNone) {
                    best = static_cast<int>(i + 2);
                    bestT = t;
                    tol *= kShrink;
                }
            }
            i += 2;
        }
    }
    if (best < 0)
        return false;

    const u32 b = static_cast<u32>(best);
    if (NodeKind(path.GetNodeType(b)) == NodeLineTo) {
        path.InsertNode(b, FootOfPerpendicular(path.GetNode(b - 1), path.GetNode(b), target), NodeLineTo);
        return true;
    }
    BezierSegment left, right;
    if (!SplitBezier(path.GetNode(b - 3), path.GetNode(b - 2), path.GetNode(b - 1), path.GetNode(b), bestT,
                     left, right))
        return false;
    // P0 L1 L2 M R1 R2 P3: the control points are replaced, L2, M and R1 come in between.
    path.SetNode(b - 2, left.p1);
    path.SetNode(b - 1, right.p2);
    path.InsertNode(b - 1, right.p1, NodeBezier);
    path.InsertNode(b - 1, left.p3, NodeBezier);
    path.InsertNode(b - 1, left.p2, NodeBezier);
    return true;
}

} // namespace velmar
