// Creating a hotspot around the selection.
#include "editing/HotspotForSelection.h"

#include "editing/SelectionBox.h"
#include "model/Document.h"
#include "model/History.h"
#include "model/Hotspot.h"

#include <memory>

namespace velmar {

void AddHotspotForSelection(Document& document) {
    HistoryStep undoStep(document, StepScope::Insert);
    Rect bounds;
    // A selection without any extent would give a hotspot spanning the empty-bounds values.
    if (!ComputeSelectionBounds(document, bounds, true) || bounds.left > bounds.right)
        return;
    auto hotspot = std::make_unique<Hotspot>();
    hotspot->SetArea(bounds.left, bounds.top, bounds.right, bounds.bottom);
    if (document.AddObject(hotspot.get()))
        hotspot.release();
}

} // namespace velmar
