// Select all: the direct children of every layer, appended in document order.
#include "editing/SelectLayerObjects.h"

#include "model/Document.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/SelectionStatus.h"

namespace velmar {

void SelectLayerObjects(Document& document) {
    Deselect(document, nullptr);
    for (u32 l = 0; l < document.LayerCount(); ++l) {
        Layer* layer = document.LayerAt(l);
        if (!layer)
            continue;
        // Walking the layers and their children in order yields document order already.
        for (u32 i = 0; i < layer->ChildCount(); ++i)
            AppendToSelection(document, layer->ChildAt(i));
    }
    SelectionChanged(document);
}

} // namespace velmar
