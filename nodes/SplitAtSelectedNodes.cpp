// "Trennen": splitting a path at the selected nodes.
#include "nodes/SplitAtSelectedNodes.h"

#include "model/PathObject.h"
#include "nodes/NodeLists.h"

#include <utility>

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
    // Each new start follows its node at once; the entry after a node is always one of the old
    // ones, so the new arrays are written in one pass.
    auto splitsAfter = [&](u32 i) {
        const NodeRole role = static_cast<NodeRole>(roles[i]);
        const bool splittable = (role == NodeRole::Node && NodeKind(path.GetNodeType(i)) == NodeLineTo) ||
                                role == NodeRole::BezierAnchor;
        return splittable && (path.GetNodeType(i) & NodeSelected) && i + 1 < n &&
               NodeKind(path.GetNodeType(i + 1)) != NodeMoveTo;
    };
    u32 starts = 0;
    for (u32 i = 0; i < n; ++i)
        starts += splitsAfter(i) ? 1 : 0;
    if (starts == 0)
        return changed;
    PointArray points;
    ByteArray types;
    if (!points.Reserve(n + starts) || !types.Reserve(n + starts))
        return changed;
    for (u32 i = 0; i < n; ++i) {
        points.Append(path.GetNode(i));
        types.Append(path.GetNodeType(i));
        if (splitsAfter(i)) {
            points.Append(path.GetNode(i));
            types.Append(NodeMoveTo);
        }
    }
    path.Points() = std::move(points);
    path.Types() = std::move(types);
    return true;
}

} // namespace velmar
