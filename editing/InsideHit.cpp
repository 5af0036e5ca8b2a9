// Even-odd crossings of a horizontal ray, curves flattened; layers and children top to bottom.
#include "editing/InsideHit.h"

#include "geometry/Bezier.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

namespace {

// Enough for a click: a step of a curve stays well within the select tolerance.
constexpr int kCurveSteps = 24;

// Toggles inside when the edge a-b crosses the ray from (x, y) to the right.
void Cross(Point a, Point b, double x, double y, bool& inside) {
    // An end exactly on the ray counts as not above it, so a corner shared by two edges is not
    // counted twice: at y = 5 the edge from 0 to 5 is skipped and the one from 5 to 10 is taken.
    // Level edges return here too, which keeps the division below from dividing by zero.
    if ((a.y > y) == (b.y > y))
        return;
    const double at = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (at > x)
        inside = !inside;
}

bool IsClosed(const PathObject& path) {
    const u32 n = path.CountNodes();
    // Only the last node's flag is read, so the last subpath speaks for the whole path. The test
    // of n keeps n - 1 from wrapping on an empty path.
    return n > 0 && (path.GetNodeType(n - 1) & 1) != 0;
}

bool FilledInside(GraphicObject& object, double x, double y) {
    if (object.IsHidden())
        return false;
    return Visit(
        object,
        [&](PathObject& path) {
            // The cheap tests come first; PathContains walks all nodes and flattens the curves.
            return path.HasFill() && path.CountNodes() > 2 && IsClosed(path) && PathContains(path, x, y);
        },
        [&](TextObject& text) {
            text.UpdateOutline();
            return text.WithPlacedOutline(
                [&](const PathObject& outline) { return PathContains(outline, x, y); });
        },
        [](Hotspot&) { return false; }, [](Group&) { return false; });
}

GraphicObject* HitInside(GraphicObject& object, double x, double y) {
    Group* container = As<Group>(object);
    if (!container)
        return FilledInside(object, x, y) ? &object : nullptr;
    Group& group = *container;
    if (group.IsHidden())
        return nullptr;
    const PointerArray& children = group.Children();
    // Later children lie on top, so the walk runs backwards. The direct child is returned, not the
    // deeper hit: for a path in a group on a layer, the inner call yields the path and the layer's
    // call yields the group.
    for (u32 i = children.Count(); i-- > 0;)
        if (HitInside(*children[i], x, y))
            return children[i];
    return nullptr;
}

} // namespace

bool PathContains(const PathObject& path, double x, double y) {
    const PointArray& points = path.Points();
    const ByteArray& types = path.Types();
    const u32 n = path.CountNodes();
    bool inside = false;
    Point start{}, last{};
    bool open = false;
    for (u32 i = 0; i < n; ++i) {
        const u8 instruction = types[i] & 6;
        // A figure starts at a move or at the first node after a closed figure. One that is still
        // open is first closed by a line to its start, so that its crossings come out even.
        if (instruction == 6 || !open) {
            if (open)
                Cross(last, start, x, y, inside);
            start = last = points[i];
            open = true;
            if (instruction == 6)
                continue;
        }
        if (instruction == 4 && i + 2 < n) {
            const Point p0 = last, p1 = points[i], p2 = points[i + 1], p3 = points[i + 2];
            // The last step has parameter 1, so last ends on the curve's end point and the next
            // edge joins without a gap.
            for (int s = 1; s <= kCurveSteps; ++s) {
                const Point next = BezierPoint(p0, p1, p2, p3, static_cast<double>(s) / kCurveSteps);
                Cross(last, next, x, y, inside);
                last = next;
            }
            i += 2;
        } else if (instruction == 2) {
            Cross(last, points[i], x, y, inside);
            last = points[i];
        }
        // After a curve i already stands on its third entry, so the close flag is taken from the
        // anchor.
        if (types[i] & 1) {
            Cross(last, start, x, y, inside);
            open = false;
        }
    }
    if (open)
        Cross(last, start, x, y, inside);
    return inside;
}

GraphicObject* HitTestInside(Document& document, double x, double y) {
    for (u32 l = document.ChildCount(); l-- > 0;) {
        GraphicObject* layer = document.ChildAt(l);
        // A locked layer is as untouchable by its fills as by its outlines.
        const Layer* asLayer = As<Layer>(layer);
        if (!layer || layer->IsHidden() || (asLayer && asLayer->IsLocked()))
            continue;
        if (GraphicObject* hit = HitInside(*layer, x, y))
            return hit;
    }
    return nullptr;
}

} // namespace velmar
