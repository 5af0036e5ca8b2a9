// The node context menu of the node, text, rectangle and ellipse tools: when its entries are enabled, and
// what a chosen entry runs on the first selected path.
#pragma once

#include "core/Point.h"
#include "core/Types.h"

namespace velmar {

class Document;
class PathObject;

enum NodeMenuEntry : int {
    NodeMenuInsert = 1,           // "Hinzufügen"
    NodeMenuJoinLine = 2,         // "Verbinden mit Linie"
    NodeMenuJoinIntersection = 3, // "Verbinden an Schnittpunkt"
    NodeMenuDelete = 4,           // "Löschen"
    NodeMenuSplit = 5,            // "Trennen"
    NodeMenuToCurve = 6,          // "In Kurve"
    NodeMenuToLine = 7,           // "In Linie"
    NodeMenuAutoReduce = 8,       // "Automatisch reduzieren"
    NodeMenuProperties = 9,       // "Eigenschaften"
};

// The selected anchors of the first selected object when it is a path.
struct NodeSelection {
    PathObject* path = nullptr; // null when the first selected object is no path
    u32 count = 0;              // selected anchors
    int first = -1;             // first selected anchor
    int second = -1;            // the selected anchor after it
};

// Brings the closed-subpath selection of the path in line first, as the node menu does.
NodeSelection ReadNodeSelection(Document& document);
bool NodeMenuEntryEnabled(const NodeSelection& nodes, int entry);

// Exactly one selected straight segment end (for "In Kurve") or curve end (for "In Linie").
bool CurveTestHolds(const PathObject& path);
bool LineTestHolds(const PathObject& path);
// Some selected segment end is closed or followed by another node of its subpath.
bool SplitTestHolds(const PathObject& path);

// Runs an entry when it is enabled; false when greyed. The properties entry belongs to the window and is not
// run here. click: the document point where the menu was opened, zoom the view's (for "Hinzufügen").
bool RunNodeMenuEntry(Document& document, int entry, Point click, double zoom);

} // namespace velmar
