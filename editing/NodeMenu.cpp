// Enabling rules of the node context menu.
#include "editing/NodeMenu.h"

#include "model/Document.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

namespace {

bool IsSelectedNode(u8 type) {
    return (type & NodeSelected) != 0;
}

// The anchor of the entry at i: the entry itself, or the end of the Bézier triple it begins
// (past the end when the triple is cut short).
u32 AnchorAt(const ByteArray& types, u32 i) {
    return NodeKind(types[i]) == NodeBezier ? i + 2 : i;
}

// Walks the anchors of path and counts the selected ends of segments of the wanted kind; a selected end of
// the other kind fails, as does a selected start whose closing node is not selected too. Holds with exactly
// one counted end.
bool ExactlyOneSelectedEnd(const PathObject& path, u8 wantedKind) {
    const ByteArray& types = path.Types();
    const u32 n = types.Count();
    u32 counted = 0;
    for (u32 i = 0; i < n; ++i) {
        const u32 anchor = AnchorAt(types, i);
        if (anchor >= n)
            break;
        i = anchor;
        const u8 type = types[anchor];
        if (!IsSelectedNode(type))
            continue;
        const u8 kind = NodeKind(type);
        if (kind == NodeMoveTo) {
            if (!IsSelectedNode(path.GetNodeType(path.NextSubpathStart(anchor) - 1)))
                return false;
        } else if (kind != wantedKind || ++counted > 1) {
            return false;
        }
    }
    return counted == 1;
}

bool IsSubpathEnd(const PathObject& path, int i) {
    return i >= 0 && path.EndpointKind(static_cast<u32>(i)) != 0;
}

bool JoinEnabled(const NodeSelection& nodes) {
    return nodes.path && nodes.count == 2 && IsSubpathEnd(*nodes.path, nodes.first) &&
           IsSubpathEnd(*nodes.path, nodes.second) &&
           (nodes.path->GetNodeType(static_cast<u32>(nodes.second)) & NodeClose) == 0;
}

} // namespace

NodeSelection ReadNodeSelection(Document& document) {
    NodeSelection nodes;
    nodes.path = document.Selection.IsEmpty() ? nullptr : As<PathObject>(document.Selection[0]);
    if (!nodes.path)
        return nodes;
    nodes.path->SyncClosedSelection();
    nodes.count = nodes.path->CountSelectedNodes();
    nodes.first = nodes.path->FirstSelectedNode();
    nodes.second = nodes.first < 0 ? -1 : nodes.path->NextSelectedNode(nodes.first);
    return nodes;
}

bool NodeMenuEntryEnabled(const NodeSelection& nodes, int entry) {
    switch (entry) {
    case NodeMenuInsert:
        return nodes.path && nodes.count == 0;
    case NodeMenuJoinLine:
    case NodeMenuJoinIntersection:
        return JoinEnabled(nodes);
    case NodeMenuDelete:
    case NodeMenuAutoReduce:
        return nodes.count > 0;
    case NodeMenuSplit:
        return nodes.path && nodes.count > 0 && SplitTestHolds(*nodes.path);
    case NodeMenuToCurve:
        return nodes.path && CurveTestHolds(*nodes.path);
    case NodeMenuToLine:
        return nodes.path && LineTestHolds(*nodes.path);
    case NodeMenuProperties:
        return nodes.path != nullptr;
    default:
        return false;
    }
}

bool CurveTestHolds(const PathObject& path) {
    return ExactlyOneSelectedEnd(path, NodeLineTo);
}

bool LineTestHolds(const PathObject& path) {
    return ExactlyOneSelectedEnd(path, NodeBezier);
}

bool SplitTestHolds(const PathObject& path) {
    const ByteArray& types = path.Types();
    const u32 n = types.Count();
    for (u32 i = 0; i < n; ++i) {
        const u32 anchor = AnchorAt(types, i);
        if (anchor >= n)
            break;
        i = anchor;
        const u8 type = types[anchor];
        if (!IsSelectedNode(type) || NodeKind(type) == NodeMoveTo)
            continue;
        if ((type & NodeClose) || (anchor + 1 < n && NodeKind(types[anchor + 1]) != NodeMoveTo))
            return true;
    }
    return false;
}

} // namespace velmar
