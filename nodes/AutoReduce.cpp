// "Automatisch reduzieren": one fitted curve in place of a run of nodes.
#include "nodes/AutoReduce.h"

#include "geometry/CurveFit.h"
#include "model/PathObject.h"
#include "nodes/NodeLists.h"

#include <algorithm>
#include <span>

namespace velmar {
namespace {

// The first selected entry that is a node: a grabbed control handle also carries the selected bit,
// but a run starting inside a Bézier triple would tear the triple apart.
int FirstSelectedEntry(const PathObject& path) {
    const ByteArray roles = NodeRoles(path);
    for (u32 i = 0; i < path.CountNodes(); ++i) {
        if (static_cast<NodeRole>(roles[i]) != NodeRole::ControlPoint && (path.GetNodeType(i) & NodeSelected))
            return static_cast<int>(i);
    }
    return -1;
}

bool IsKind(const PathObject& path, u32 i, u8 kind) {
    return NodeKind(path.GetNodeType(i)) == kind;
}

} // namespace

bool AutoReduce(PathObject& path, FitRandom& random) {
    const int selected = FirstSelectedEntry(path);
    if (selected < 0)
        return false;
    const u32 n = path.CountNodes();
    u32 first = static_cast<u32>(selected);
    const u32 end = path.NextSubpathStart(first);
    u32 last = std::min(path.FirstUnselectedAfter(first, n), end);
    if (last > 0 && IsKind(path, last, NodeMoveTo))
        --last;
    if (first > 0 && IsKind(path, first, NodeLineTo))
        --first;
    if (last + 1 < n && IsKind(path, first, NodeLineTo))
        ++last;
    if (last < first + 2)
        return false;

    const u8 firstType = path.GetNodeType(first);
    const NodeRun run = ExtractSubpath(path, first, last - first + 1, true);
    const BezierFit fit = FitBezier(std::span<const Point>(run.points.Data(), run.Count()), random);
    path.InsertNode(first, fit.curve.p3, NodeBezier);
    path.InsertNode(first, fit.curve.p2, NodeBezier);
    path.InsertNode(first, fit.curve.p1, NodeBezier);
    path.InsertNode(first, fit.curve.p0, firstType);
    return true;
}

} // namespace velmar
