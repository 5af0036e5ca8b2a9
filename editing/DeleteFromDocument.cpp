// Deleting objects or selected nodes.
#include "editing/DeleteFromDocument.h"

#include "editing/SelectionStatus.h"
#include "model/Document.h"

namespace velmar {

namespace {

// Tools 4 to 7 (node, text, rectangle, ellipse) edit nodes: bit value 4 of the tool number.
constexpr u32 kNodeToolsBit = 4;
constexpr u32 kToolNumberMask = 0x0FFFFFFF;

// Searched from the end: deleting the selection takes its last entries first.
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
    }
    SelectionChanged(document);
}

} // namespace velmar
