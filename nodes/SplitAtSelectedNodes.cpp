// "Trennen": splitting a path at the selected nodes.
#include "nodes/SplitAtSelectedNodes.h"

#include "model/PathObject.h"
#include "nodes/NodeLists.h"

namespace velmar {

bool SplitAtSelectedNodes(PathObject& path) {
    bool changed = false;
    const u32 n = path.CountNodes();
    for (u32 i = 0; i < n; ++i) {
        const u8 type = path.GetNodeType(i);
        if (type & NodeClose) {
            path.SetNodeType(i, type & ~NodeClose);
            changed = true;
        }
    }
    const ByteArray roles = NodeRoles(path);
    // Backwards, so the inserted starts do not move the nodes still to be visited.
    for (u32 i = n; i-- > 0;) {
        const NodeRole role = static_cast<NodeRole>(roles[i]);
        const bool splittable = (role == NodeRole::Node && NodeKind(path.GetNodeType(i)) == NodeLineTo) ||
                                role == NodeRole::BezierAnchor;
        if (!splittable || !(path.GetNodeType(i) & NodeSelected))
            continue;
        if (i + 1 >= path.CountNodes() || NodeKind(path.GetNodeType(i + 1)) == NodeMoveTo)
            continue;
        path.InsertNode(i + 1, path.GetNode(i), NodeMoveTo);
        changed = true;
    }
    return changed;
}

} // namespace velmar
