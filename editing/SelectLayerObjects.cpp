// Select all: the direct children of every layer, appended in document order.
#include "editing/SelectLayerObjects.h"

#include "model/Document.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/SelectionStatus.h"

namespace velmar {

namespace {

void SelectLayerChildren(Document& document, bool visibleOnly) {
    Deselect(document, nullptr);
    for (u32 l = 0; l < document.LayerCount(); ++l) {
        Layer* layer = document.LayerAt(l);
        if (!layer || layer->IsLocked() || (visibleOnly && layer->IsHidden()))
            continue;
        // Walking the layers and their children in order yields document order already.
        for (u32 i = 0; i < layer->ChildCount(); ++i)
            if (!visibleOnly || !layer->ChildAt(i)->IsHidden())
                AppendToSelection(document, layer->ChildAt(i));
    }
    SelectionChanged(document);
}

} // namespace

void SelectLayerObjects(Document& document) {
    SelectLayerChildren(document, false);
}

void SelectVisibleObjects(Document& document) {
    SelectLayerChildren(document, true);
}

bool DrawingHasObject(const Document& document) {
    for (u32 l = 0; l < document.LayerCount(); ++l)
        if (const Layer* layer = document.LayerAt(l); layer && layer->ChildCount() > 0)
            return true;
    return false;
}

} // namespace velmar
