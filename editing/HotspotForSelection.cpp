// Creating a hotspot around the selection.
#include "editing/HotspotForSelection.h"

#include "editing/SelectionBox.h"
#include "model/Document.h"
#include "model/History.h"
#include "model/Hotspot.h"

namespace velmar {

void AddHotspotForSelection(Document& document) {
    HistoryStep undoStep(document, StepScope::Insert);
    Rect bounds;
    // A selection without any extent would give a hotspot spanning the empty-bounds values.
    if (!ComputeSelectionBounds(document, bounds, true) || bounds.left > bounds.right)
        return;
    auto* hotspot = new Hotspot;
    hotspot->SetArea(bounds.left, bounds.top, bounds.right, bounds.bottom);
    if (!document.AddObject(hotspot))
        delete hotspot;
}

} // namespace velmar
