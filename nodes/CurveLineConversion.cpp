// Turning one segment of a path into a curve or a straight line.
#include "nodes/CurveLineConversion.h"

#include "geometry/PointMath.h"
#include "model/PathObject.h"
#include "nodes/NodeLists.h"

namespace velmar {
namespace {

constexpr u8 kCloseAndSelected = NodeClose | NodeSelected;

// The node whose segment is meant: a subpath start stands for the last node of its subpath when
// that subpath is closed. False when there is no such segment.
bool SegmentEnd(const PathObject& path, u32& a) {
    if (a >= path.CountNodes())
        return false;
    if (NodeKind(path.GetNodeType(a)) != NodeMoveTo)
        return true;
    a = path.NextSubpathStart(a) - 1;
    return (path.GetNodeType(a) & NodeClose) != 0;
}

} // namespace

bool ToCurve(PathObject& path, u32 a) {
    if (!SegmentEnd(path, a) || a == 0 || NodeKind(path.GetNodeType(a)) != NodeLineTo)
        return false;
    const Point start = path.GetNode(a - 1);
    const Point end = path.GetNode(a);
    path.SetNodeType(a, (path.GetNodeType(a) & kCloseAndSelected) | NodeBezier);
    path.InsertNode(a, Lerp(start, end, 0.66666), NodeBezier);
    path.InsertNode(a, Lerp(start, end, 0.33333), NodeBezier);
    return true;
}

bool ToLine(PathObject& path, u32 a) {
    if (!SegmentEnd(path, a) || !IsBezierAnchor(path, a))
        return false;
    path.SetNodeType(a, (path.GetNodeType(a) & kCloseAndSelected) | NodeLineTo);
    path.RemoveNodes(a - 2, 2);
    return true;
}

} // namespace velmar
