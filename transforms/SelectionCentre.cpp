// The centre of the selection's bounds.
#include "transforms/SelectionCentre.h"

#include "editing/SelectionBox.h"

namespace velmar {

bool SelectionCentre(Document& document, Point& centre) {
    Rect box;
    if (ComputeSelectionBounds(document, box, false) == 0)
        return false;
    centre = {(box.right - box.left) / 2 + box.left, (box.top - box.bottom) / 2 + box.bottom};
    return true;
}

} // namespace velmar
