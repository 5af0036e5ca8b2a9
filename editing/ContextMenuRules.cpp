// Enabling rules of the object and node context menus and the commands behind their entries.
#include "editing/ContextMenuRules.h"

#include "editing/Combine.h"
#include "editing/DeleteFromDocument.h"
#include "editing/Grouping.h"
#include "editing/HotspotForSelection.h"
#include "editing/TextToPath.h"
#include "geometry/PathEditing.h"
#include "model/Document.h"
#include "model/PathObject.h"

namespace velmar {

namespace {

// Decides which context menu entries apply to the present selection and runs a chosen one through
// the editing functions. Both Run functions ask the enabling rule first, so a greyed entry starts
// no command even when called directly. The node menu works on a snapshot: ReadNodeSelection takes
// the path, the count and the first two selected anchors, and both the rules and the commands use
// these. The indices are only good until the path is edited, so the snapshot is read anew for each
// command.
bool IsSelectedNode(u8 type) { return (type & NodeSelected) != 0; }

GraphicObject* SoleSelected(Document& document) {
    return document.Selection.Count() == 1 ? document.Selection[0] : nullptr;
}

bool SoleSelectedIs(Document& document, u32 kind) {
    GraphicObject* object = SoleSelected(document);
    return object && object->GetKind() == kind;
}

// Walks the anchors of path and counts the selected ends of segments of the wanted kind; a
// selected end of the other kind fails, as does a selected start whose closing node is not
// selected too. Holds with exactly one counted end.
bool ExactlyOneSelectedEnd(const PathObject& path, u8 wantedKind) {
    const ByteArray& types = path.Types();
    const u32 n = types.Count();
    u32 counted = 0;
    for (u32 i = 0; i < n; ++i) {
        u32 anchor = i;
        // A curve takes three entries, two control points and then its anchor: with a curve at 1
        // the anchor is 3 and the loop goes on at 4. Selection flags of control points are thus
        // not looked at, and a curve cut short by the end of the array ends the walk.
        if (NodeKind(types[i]) == NodeBezier) {
            anchor = i + 2;
            i += 2;
            if (anchor >= n)
                break;
        }
        const u8 type = types[anchor];
        if (!IsSelectedNode(type))
            continue;
        const u8 kind = NodeKind(type);
        if (kind == NodeMoveTo) {
            // The node before the next subpath is the last one of this subpath. If the next one
            // starts at 5, a selected start at 0 is accepted only when node 4 is selected too; the
            // start itself is not counted.
            if (!IsSelectedNode(path.GetNodeType(path.NextSubpathStart(anchor) - 1)))
                return false;
        } else if (kind != wantedKind || ++counted > 1) {
            return false;
        }
    }
    // Zero is still possible here, when nothing is selected; a second counted end has already
    // returned false above.
    return counted == 1;
}

// The sign is tested before the cast, as a missing anchor is given as -1 and would become a huge
// index.
bool IsSubpathEnd(const PathObject& path, int i) { return i >= 0 && path.EndpointKind(static_cast<u32>(i)) != 0; }

bool JoinEnabled(const NodeSelection& nodes) {
    // The close flag is tested on second alone because it has the higher index: when both anchors
    // are the ends of one closed subpath, the closing node is the later of the two.
    return nodes.path && nodes.count == 2 && IsSubpathEnd(*nodes.path, nodes.first) &&
           IsSubpathEnd(*nodes.path, nodes.second) &&
           (nodes.path->GetNodeType(static_cast<u32>(nodes.second)) & NodeClose) == 0;
}

} // namespace

bool ObjectMenuEntryEnabled(Document& document, int entry) {
    const u32 count = document.Selection.Count();
    switch (entry) {
    case ObjectMenuGroup:
        return count >= 2;
    case ObjectMenuUngroup:
        return SoleSelectedIs(document, KindGroup);
    case ObjectMenuCombine:
        // CountKindRuns stops as soon as it passes 1, so a mixed selection is turned down without
        // being walked to its end.
        return count >= 2 && CountKindRuns(document) == 1;
    case ObjectMenuUncombine:
        // The cast relies on the kind test to its left, which also makes sure that there is an
        // entry 0.
        return SoleSelectedIs(document, KindPath) &&
               static_cast<PathObject*>(document.Selection[0])->CountSubpaths() != 1;
    case ObjectMenuDelete:
    case ObjectMenuHotspot:
        return count > 0;
    case ObjectMenuTextToPath:
        return SoleSelectedIs(document, KindText);
    case ObjectMenuProperties:
        return count == 1;
    default: // "Kopieren" is always greyed
        return false;
    }
}

NodeSelection ReadNodeSelection(Document& document) {
    NodeSelection nodes;
    if (document.Selection.IsEmpty() || document.Selection[0]->GetKind() != KindPath)
        return nodes;
    nodes.path = static_cast<PathObject*>(document.Selection[0]);
    // Has to come before the three reads below, so that count, first and second all describe the
    // selection as it stands after the sync.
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
        // Needs no test of path: count stays 0 when the first selected object is not a path.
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

bool CurveTestHolds(const PathObject& path) { return ExactlyOneSelectedEnd(path, NodeLineTo); }

bool LineTestHolds(const PathObject& path) { return ExactlyOneSelectedEnd(path, NodeBezier); }

bool SplitTestHolds(const PathObject& path) {
    const ByteArray& types = path.Types();
    const u32 n = types.Count();
    for (u32 i = 0; i < n; ++i) {
        u32 anchor = i;
        if (NodeKind(types[i]) == NodeBezier) {
            anchor = i + 2;
            i += 2;
            if (anchor >= n)
                break;
        }
        const u8 type = types[anchor];
        if (!IsSelectedNode(type) || NodeKind(type) == NodeMoveTo)
            continue;
        // There must be something to part from. In an open subpath of start 0 and lines to 1 and
        // 2, node 1 passes because node 2 follows, while node 2 has only a new subpath or the end
        // of the array after it and fails; with the close flag set it passes.
        if ((type & NodeClose) || (anchor + 1 < n && NodeKind(types[anchor + 1]) != NodeMoveTo))
            return true;
    }
    return false;
}

bool RunObjectMenuEntry(Document& document, int entry) {
    // Properties is refused by name because its rule can hold, with one object selected, although
    // the entry is not run here.
    if (entry == ObjectMenuProperties || !ObjectMenuEntryEnabled(document, entry))
        return false;
    switch (entry) {
    case ObjectMenuGroup:
        GroupSelection(document);
        break;
    case ObjectMenuUngroup:
        UngroupSelection(document);
        break;
    case ObjectMenuCombine:
        CombineSelection(document);
        break;
    case ObjectMenuUncombine:
        UncombineSelection(document);
        break;
    case ObjectMenuDelete:
        DeleteFromDocument(document, nullptr);
        break;
    case ObjectMenuTextToPath:
        ConvertSelectedTextToPaths(document);
        break;
    case ObjectMenuHotspot:
        AddHotspotForSelection(document);
        break;
    default:
        return false;
    }
    return true;
}

bool RunNodeMenuEntry(Document& document, int entry, Point click) {
    const NodeSelection nodes = ReadNodeSelection(document);
    // Passing this test also guarantees a path for the cases below, since every rule that can hold
    // for them implies one.
    if (entry == NodeMenuProperties || !NodeMenuEntryEnabled(nodes, entry))
        return false;
    PathObject* path = nodes.path;
    switch (entry) {
    case NodeMenuInsert:
        InsertNodeAt(*path, click.x, click.y);
        break;
    case NodeMenuJoinLine:
        JoinWithLine(*path, nodes.first, nodes.second);
        break;
    case NodeMenuJoinIntersection:
        JoinAtIntersection(*path, nodes.first, nodes.second);
        break;
    case NodeMenuDelete:
        DeleteSelectedNodesOfPath(document);
        break;
    case NodeMenuSplit:
        SplitAtSelectedNodes(*path);
        break;
    case NodeMenuToCurve:
        ToCurve(*path, nodes.first);
        break;
    case NodeMenuToLine:
        ToLine(*path, nodes.first);
        break;
    case NodeMenuAutoReduce:
        AutoReduce(*path);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace velmar
