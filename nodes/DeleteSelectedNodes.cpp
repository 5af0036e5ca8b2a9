// Deleting the selected nodes of a path.
#include "nodes/DeleteSelectedNodes.h"

#include "model/PathObject.h"
#include "nodes/NodeLists.h"

namespace velmar {
namespace {

// The first node after s, below limit, that is not selected: the node that starts the subpath once
// the selected ones before it are gone. Control points are stepped over, so a closed curve closes
// on an anchor.
int FirstUnselectedNodeAfter(const PathObject& path, const ByteArray& roles, int s, int limit) {
    for (int j = s + 1; j < limit; ++j) {
        if (static_cast<NodeRole>(roles[static_cast<u32>(j)]) == NodeRole::ControlPoint)
            continue;
        if (!(path.GetNodeType(static_cast<u32>(j)) & NodeSelected))
            return j;
    }
    return limit;
}

// A selected subpath start: the next node takes over the start.
void DeleteStart(PathObject& path, u32 i) {
    const u32 n = path.CountNodes();
    if (i + 1 >= n) {
        path.RemoveNodes(i, 1);
        return;
    }
    if (NodeKind(path.GetNodeType(i + 1)) != NodeBezier) {
        path.SetNodeType(i + 1, NodeMoveTo);
        path.RemoveNodes(i, 1);
        return;
    }
    if (i + 3 >= n) { // an incomplete triple cannot carry the start
        path.RemoveNodes(i, n - i);
        return;
    }
    path.SetNodeType(i + 3, (path.GetNodeType(i + 3) | NodeMoveTo) & ~NodeHandles);
    path.RemoveNodes(i, 3);
}

// Move-to entries that start no segment (last, or followed by another move-to).
void RemoveEmptySubpaths(PathObject& path) {
    for (u32 i = path.CountNodes(); i-- > 0;) {
        if (NodeKind(path.GetNodeType(i)) != NodeMoveTo)
            continue;
        if (i + 1 >= path.CountNodes() || NodeKind(path.GetNodeType(i + 1)) == NodeMoveTo)
            path.RemoveNodes(i, 1);
    }
}

} // namespace

bool DeleteSelectedNodes(PathObject& path) {
    const ByteArray roles = NodeRoles(path);
    const u32 before = path.CountNodes();
    bool changed = false;
    // Backwards, so the entries still to be visited keep their indexes.
    for (int i = static_cast<int>(before) - 1; i >= 0; --i) {
        const u32 at = static_cast<u32>(i);
        const NodeRole role = static_cast<NodeRole>(roles[at]);
        if (role == NodeRole::ControlPoint)
            continue;
        const u8 type = path.GetNodeType(at);
        if (!(type & NodeSelected)) {
            if (role == NodeRole::BezierAnchor)
                i -= 2;
            continue;
        }
        changed = true;
        const int s = path.SubpathStartBefore(at);
        const int u = s < 0 ? i + 1 : FirstUnselectedNodeAfter(path, roles, s, i + 1);
        if (role == NodeRole::BezierAnchor) {
            const bool startSelected = s >= 0 && (path.GetNodeType(static_cast<u32>(s)) & NodeSelected);
            if ((type & NodeClose) && startSelected && u < i - 4) {
                path.SetNode(at, path.GetNode(static_cast<u32>(u)));
                path.SetNodeType(at, type & ~NodeSelected);
            } else if (NodeKind(path.GetNodeType(at + 1)) == NodeBezier) {
                path.RemoveNodes(at - 1, 3); // the curves merge into one
            } else {
                path.RemoveNodes(at - 2, 3);
            }
            i -= 2;
        } else if (NodeKind(type) == NodeMoveTo) {
            DeleteStart(path, at);
        } else if ((type & NodeClose) && s >= 0 && u < i - 2) {
            // The closed subpath now closes at u, which starts it once the nodes before u are gone.
            path.SetNode(at, path.GetNode(static_cast<u32>(u)));
            path.SetNodeType(at, type & ~NodeSelected);
        } else {
            path.RemoveNodes(at, 1);
        }
    }
    RemoveEmptySubpaths(path);
    return changed || path.CountNodes() != before;
}

} // namespace velmar
