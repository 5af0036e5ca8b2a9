// What a press may change before its release (selection, view, node marks and node places) is
// kept from the press and put back by Escape; the gestures record history only at their end.
#include "app/tools/GestureCancel.h"

#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/tools/NodeTool.h"
#include "app/tools/PathTool.h"
#include "app/tools/ToolSupport.h"
#include "app/tools/Tools.h"
#include "model/Document.h"
#include "model/Selection.h"
#include "model/SelectionStatus.h"

#include <vector>

namespace velmar {

namespace {

struct GestureStart {
    std::vector<GraphicObject*> selection;
    DocumentView view;
};

GestureStart& TheGestureStart() {
    static GestureStart start;
    return start;
}

void RestoreSelection(Document& document, const std::vector<GraphicObject*>& selection) {
    bool same = selection.size() == document.Selection.Count();
    for (u32 i = 0; same && i < selection.size(); ++i)
        same = document.Selection[i] == selection[i];
    if (same) {
        SelectionChanged(document); // the status text of a gesture goes, the selection's comes back
        return;
    }
    Deselect(document, nullptr);
    for (GraphicObject* object : selection)
        AddToSelection(document, object, false);
}

} // namespace

void RememberGestureStart(Document& document) {
    GestureStart& start = TheGestureStart();
    start.selection.assign(document.Selection.begin(), document.Selection.end());
    start.view = document.View;
}

bool CancelGesture(Document& document) {
    ToolFields& tool = document.Tool;
    if (!(tool.ToolState & DragActive))
        return false;
    if (CurrentTool(document) == ToolPath)
        PathToolCancel(document);
    if (CurrentTool(document) == ToolNode)
        NodeToolCancel(document);
    ReleaseMouse(document);
    tool.ToolState &= ~(DragActive | RubberBand | MovingFlag);
    tool.HandleInUse = 0;
    tool.PressedObject = nullptr;
    const GestureStart& start = TheGestureStart();
    document.View = start.view;
    document.View.DragMatrix = Matrix::Identity();
    UpdateInverseView(document);
    RestoreSelection(document, start.selection);
    InvalidateCanvas(true);
    return true;
}

} // namespace velmar
