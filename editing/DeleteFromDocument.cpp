// Deleting objects or selected nodes.
#include "editing/DeleteFromDocument.h"

#include "editing/SelectionStatus.h"
#include "geometry/PathEditing.h"
#include "model/Document.h"
#include "model/PathObject.h"

namespace velmar {

namespace {

// Tools 4 to 7 (node, text, rectangle, ellipse) edit nodes; bit value 4 of the tool number.
constexpr u32 kNodeToolsBit = 4;
constexpr u32 kToolNumberMask = 0x0FFFFFFF;

// Selection entries are looked for from the end: deletion runs from the last entry to the first.
void RemoveFromSelection(Document& document, GraphicObject* object) {
    PointerArray& selection = document.Selection;
    for (u32 i = selection.Count(); i-- > 0;) {
        if (selection[i] == object) {
            selection.RemoveAt(i);
            object->SetSelected(false);
            return;
        }
    }
}

void DeleteOne(Document& document, GraphicObject* object) {
    RemoveFromSelection(document, object);
    if (GraphicObject* parent = object->GetParent())
        parent->RemoveChild(object, true);
}

} // namespace

void DeleteFromDocument(Document& document, GraphicObject* object) {
    PointerArray& selection = document.Selection;
    if (object) {
        DeleteOne(document, object);
    } else if (((document.Tool.ToolState & kToolNumberMask) & kNodeToolsBit) == 0) {
        while (!selection.IsEmpty())
            DeleteOne(document, selection.Last());
    } else {
        DeleteSelectedNodesOfPath(document);
        return;
    }
    SelectionChanged(document);
}

void DeleteSelectedNodesOfPath(Document& document) {
    PointerArray& selection = document.Selection;
    if (!selection.IsEmpty() && selection[0]->GetKind() == KindPath) {
        auto* path = static_cast<PathObject*>(selection[0]);
        DeleteSelectedNodes(*path);
        if (path->CountNodes() < 2)
            DeleteOne(document, path);
    }
    SelectionChanged(document);
}

} // namespace velmar
