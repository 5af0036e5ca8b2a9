// Building the menu of the current tool with its greyed entries, then running the choice.
#include "app/ContextMenu.h"

#include "app/Editor.h"
#include "app/canvas/View.h"
#include "app/commands/OutOfMemory.h"
#include "app/panel/PropertiesPanel.h"
#include "app/tools/SelectTool.h"
#include "app/tools/Tools.h"
#include "editing/ClickSelect.h"
#include "editing/NodeMenu.h"
#include "editing/ObjectMenu.h"
#include "model/Document.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "model/SelectionStatus.h"
#include "platform/CanvasWindow.h"

#include <vector>

namespace velmar {

namespace {

// Shows the right-button menu and carries out the choice. The tool state picks one of two menus,
// and the object menu first brings the selection in line with the object under the pointer.
// Entries are then greyed against that state, the popup reports one id, and the id goes either to
// the properties panel or to the node or object commands. The selection has to be settled before
// the entries are built, because their enabled flags are computed at that moment.
const platform::PopupEntry kSeparator{};

std::vector<platform::PopupEntry> ObjectMenu(Document& document) {
    // One id serves twice: it asks whether the entry is enabled now, and TrackPopupMenu hands it
    // back as the choice.
    auto entry = [&](int id, const char* text) {
        return platform::PopupEntry{id, text, ObjectMenuEntryEnabled(document, id)};
    };
    return {entry(ObjectMenuGroup, "Gruppieren"),
            entry(ObjectMenuUngroup, "Gruppe auflösen"),
            entry(ObjectMenuCombine, "Kombinieren"),
            entry(ObjectMenuUncombine, "Kombination auflösen"),
            kSeparator,
            entry(ObjectMenuCopy, "Kopieren"),
            entry(ObjectMenuDelete, "Löschen"),
            kSeparator,
            entry(ObjectMenuTextToPath, "Text zu Pfad konvertieren"),
            entry(ObjectMenuHotspot, "Hotspot an Auswahl"),
            kSeparator,
            entry(ObjectMenuProperties, "Eigenschaften")};
}

std::vector<platform::PopupEntry> NodeMenu(const NodeSelection& nodes) {
    auto entry = [&](int id, const char* text) {
        return platform::PopupEntry{id, text, NodeMenuEntryEnabled(nodes, id)};
    };
    return {entry(NodeMenuInsert, "Hinzufügen"),
            entry(NodeMenuJoinLine, "Verbinden mit Linie"),
            entry(NodeMenuJoinIntersection, "Verbinden an Schnittpunkt"),
            kSeparator,
            entry(NodeMenuDelete, "Löschen"),
            entry(NodeMenuSplit, "Trennen"),
            kSeparator,
            entry(NodeMenuToCurve, "In Kurve"),
            entry(NodeMenuToLine, "In Linie"),
            entry(NodeMenuAutoReduce, "Automatisch reduzieren"),
            kSeparator,
            entry(NodeMenuProperties, "Eigenschaften")};
}

} // namespace

namespace {

// The object menu acts on what the user sees selected: an unselected object under the pointer
// becomes the selection, and empty canvas clears it; a selected object keeps the selection.
void SelectForObjectMenu(Document& document, Point click) {
    // While a drag is active the menu takes the selection as it stands.
    if (document.Tool.ToolState & DragActive)
        return;
    GraphicObject* hit = ObjectUnder(document, click.x, click.y);
    if (hit && hit->IsSelected())
        return;
    if (hit)
        ClickSelect(document, hit, 0);
    else if (document.Selection.Count() > 0)
        Deselect(document, nullptr);
    else
        return;
    InvalidateCanvas(true);
}

} // namespace

void ShowContextMenu(Document& document, int x, int y) {
    platform::CanvasWindow* canvas = WindowsOf(document).Canvas;
    if (!canvas)
        return;
    const Point click = PixelToDocument(document, x, y);
    // A bit test, because ToolState also holds flags such as DragActive. Tool 5 gives 5 & 4 = 4
    // and so the node menu, tool 3 gives 0 and the object menu.
    const bool nodes = (document.Tool.ToolState & 4) != 0;
    if (!nodes)
        SelectForObjectMenu(document, click);
    // Read once, before the popup: the greying, the check of the properties entry and the panel's
    // path all use this same result.
    const NodeSelection nodeSelection = nodes ? ReadNodeSelection(document) : NodeSelection{};
    const std::vector<platform::PopupEntry> entries = nodes ? NodeMenu(nodeSelection) : ObjectMenu(document);
    const int chosen = canvas->TrackPopupMenu(entries, x, y);
    // 0 means the popup closed without a choice, so no entry may carry the id 0.
    if (chosen == 0) {
        InvalidateCanvas(true);
        return;
    }
    // The properties entries belong to the window: they open the panel at the pointer.
    const bool properties = nodes
                                ? chosen == NodeMenuProperties && NodeMenuEntryEnabled(nodeSelection, chosen)
                                : chosen == ObjectMenuProperties && ObjectMenuEntryEnabled(document, chosen);
    if (properties) {
        int screenX = x, screenY = y;
        canvas->ClientToScreen(screenX, screenY);
        // With several objects selected the panel opens for the first one.
        ShowPropertiesPanelAt(nodes ? nodeSelection.path : document.Selection[0], screenX, screenY);
        return;
    }
    RunReportingOutOfMemory([&] {
        // The node commands get the click in document units and the zoom factor; the object
        // commands work on the selection that SelectForObjectMenu has settled.
        if (nodes)
            RunNodeMenuEntry(document, chosen, click, document.View.ZoomFactor);
        else
            RunObjectMenuEntry(document, chosen, CurrentDeleteTarget(document));
    });
    // The entries change the selected objects (their nodes, their kind) without a new selection.
    SelectionChanged(document);
    InvalidateCanvas(true);
}

} // namespace velmar
