// List operations on the node arrays of a path.
#include "nodes/NodeLists.h"

#include "model/PathObject.h"

namespace velmar {

// The limit counts units, not entries: limit 1 on a Bézier triple yields three entries. A start at
// or past the end gives an empty run.
NodeRun ExtractSubpath(PathObject& path, u32 start, u32 limit, bool remove) {
    NodeRun run;
    const u32 n = path.CountNodes();
    u32 i = start;
    for (u32 units = 0; units < limit && i < n; ++units) {
        const u8 kind = NodeKind(path.GetNodeType(i));
        if (kind == NodeMoveTo && units > 0)
            break;
        const u32 size = kind == NodeBezier ? 3 : 1;
        if (i + size > n)
            break; // an incomplete triple at the end is left alone
        for (u32 k = i; k < i + size; ++k) {
            run.points.Append(path.GetNode(k));
            run.types.Append(NodeKind(path.GetNodeType(k)));
        }
        i += size;
    }
    if (remove)
        path.RemoveNodes(start, i - start);
    return run;
}

void InsertNodes(PathObject& path, u32 index, const NodeRun& run) {
    // The index advances with k; inserting at a fixed index would put the run in backwards.
    for (u32 k = 0; k < run.Count(); ++k)
        path.InsertNode(index + k, run.points[k], run.types[k]);
}

void ReverseNodes(NodeRun& run) {
    const u32 m = run.Count();
    // With an empty run, m - 1 would wrap around to a huge index.
    if (m == 0)
        return;
    // The segment that ended at entry e now ends at entry m - e, where the old e - 1 lands.
    NodeRun reversed;
    reversed.points.Append(run.points[m - 1]);
    reversed.types.Append(NodeMoveTo);
    // Types shift by one against the points, since a type belongs to the segment ending there.
    // Points P0 to P4 typed move, line, Bézier, Bézier, Bézier become P4 move, P3, P2 and P1
    // Bézier, P0 line.
    for (u32 j = 1; j < m; ++j) {
        reversed.points.Append(run.points[m - 1 - j]);
        reversed.types.Append(NodeKind(run.types[m - j]));
    }
    run = reversed;
}

ByteArray NodeRoles(const PathObject& path) {
    const u32 n = path.CountNodes();
    ByteArray roles;
    for (u32 j = 0; j < n;) {
        if (NodeKind(path.GetNodeType(j)) != NodeBezier) {
            roles.Append(static_cast<u8>(NodeRole::Node));
            ++j;
            continue;
        }
        // When the path ends inside a triple, k never reaches 2, so the leftover entries are
        // control points without an anchor.
        for (u32 k = 0; k < 3 && j < n; ++k, ++j)
            roles.Append(static_cast<u8>(k == 2 ? NodeRole::BezierAnchor : NodeRole::ControlPoint));
    }
    return roles;
}

bool IsBezierAnchor(const PathObject& path, u32 i) {
    // The bounds test must come before At. The roles are rebuilt for the whole path at each call,
    // so a loop should call NodeRoles once instead.
    return i < path.CountNodes() && static_cast<NodeRole>(NodeRoles(path).At(i)) == NodeRole::BezierAnchor;
}

} // namespace velmar
