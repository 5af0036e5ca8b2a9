// The path editing operations behind the entries of the node context menu.
#include "editing/NodeMenu.h"

#include "editing/DeleteFromDocument.h"
#include "model/Document.h"
#include "model/History.h"
#include "model/PathObject.h"
#include "nodes/AutoReduce.h"
#include "nodes/CurveLineConversion.h"
#include "nodes/InsertNodeAt.h"
#include "nodes/JoinNodes.h"
#include "nodes/SplitAtSelectedNodes.h"

namespace velmar {

// Reads the node selection afresh and runs one path operation on it. The enabling rules gate the
// call, and the history step opens only after they pass, so a greyed entry leaves without one. The
// indices read at the start go on to the join and conversion operations.
bool RunNodeMenuEntry(Document& document, int entry, Point click, double zoom) {
    const NodeSelection nodes = ReadNodeSelection(document);
    if (entry == NodeMenuProperties || !NodeMenuEntryEnabled(nodes, entry))
        return false;
    HistoryStep undoStep(document, StepScope::Selection);
    // Not null here: an enabled entry needs either a path or a selected node count above 0, and
    // the count stays 0 without a path.
    PathObject* path = nodes.path;
    switch (entry) {
    case NodeMenuInsert:
        InsertNodeAt(*path, click.x, click.y, zoom);
        break;
    case NodeMenuJoinLine:
        // JoinEnabled accepts only indices from 0 up, so neither cast can wrap a -1.
        JoinWithLine(*path, static_cast<u32>(nodes.first), static_cast<u32>(nodes.second));
        break;
    case NodeMenuJoinIntersection:
        JoinAtIntersection(*path, static_cast<u32>(nodes.first), static_cast<u32>(nodes.second));
        break;
    case NodeMenuDelete:
        DeleteSelectedNodesOfPath(document);
        break;
    case NodeMenuSplit:
        SplitAtSelectedNodes(*path);
        break;
    case NodeMenuToCurve:
        ToCurve(*path, static_cast<u32>(nodes.first));
        break;
    case NodeMenuToLine:
        ToLine(*path, static_cast<u32>(nodes.first));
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
