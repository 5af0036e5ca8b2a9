// When the entries of the two context menus are enabled, and what a chosen entry runs. The object
// menu serves the select, scroll, zoom and path tools; the node menu the node, text, rectangle and
// ellipse tools.
#pragma once

#include "core/Point.h"
#include "core/Types.h"

namespace velmar {

class Document;
class PathObject;

enum ObjectMenuEntry : int {
    ObjectMenuGroup = 1,      // "Gruppieren"
    ObjectMenuUngroup = 2,    // "Gruppe auflösen"
    ObjectMenuCombine = 3,    // "Kombinieren"
    ObjectMenuUncombine = 4,  // "Kombination auflösen"
    ObjectMenuCopy = 5,       // "Kopieren", always greyed
    ObjectMenuDelete = 6,     // "Löschen"
    ObjectMenuTextToPath = 7, // "Text zu Pfad konvertieren"
    ObjectMenuHotspot = 8,    // "Hotspot an Auswahl"
    ObjectMenuProperties = 9, // "Eigenschaften"
};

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

bool ObjectMenuEntryEnabled(Document& document, int entry);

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

// Runs an entry when it is enabled; false when greyed. The properties entry belongs to the window
// and is not run here.
bool RunObjectMenuEntry(Document& document, int entry);
// click: the document point where the menu was opened (for "Hinzufügen").
bool RunNodeMenuEntry(Document& document, int entry, Point click);

} // namespace velmar
