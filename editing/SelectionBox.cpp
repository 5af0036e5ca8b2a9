// Selection bounds and the handles of the selection box.
#include "editing/SelectionBox.h"

#include "core/Point.h"
#include "model/Document.h"

#include <cmath>

namespace velmar {

// Measures the selection and finds which handle of its box lies under a point. The bounds start
// from the first object and grow by each further one that reports bounds. The hit test takes the
// box from its caller and uses the selection only to see whether it is empty.
u32 ComputeSelectionBounds(Document& document, Rect& rect, bool withPen) {
    rect = kEmptyBounds;
    const PointerArray& selection = document.Selection;
    if (selection.IsEmpty())
        return 0;
    selection[0]->GetBounds(rect, withPen);
    for (u32 i = 1; i < selection.Count(); ++i) {
        Rect bounds;
        if (selection[i]->GetBounds(bounds, withPen))
            rect.Include(bounds);
    }
    // Counts the objects without bounds too, so it can exceed the number of rectangles merged.
    return selection.Count();
}

u32 SelectionHitHandle(const Document& document, const Rect& box, double zoom, double x, double y) {
    if (document.Selection.IsEmpty())
        return 0;
    // Keeps the reach constant on screen: at zoom 2 it is 1.5 document units. zoom must be above
    // 0.
    const double tolerance = 3.0 / zoom;
    const double midX = (box.right - box.left) / 2 + box.left;
    const double midY = (box.bottom - box.top) / 2 + box.top;
    struct Handle {
        u32 code;
        Point at;
    };
    // The order settles overlaps, as the first handle within reach wins. In a 4 by 4 box at zoom
    // 1, a point on the middle of the left edge is 2 from the centre and yields HandleCentre.
    const Handle handles[] = {
        {HandleCentre, {midX, midY}},
        {HandleTop, {midX, box.top}},
        {HandleBottom, {midX, box.bottom}},
        {HandleLeft, {box.left, midY}},
        {HandleRight, {box.right, midY}},
        {HandleTopLeft, {box.left, box.top}},
        {HandleTopRight, {box.right, box.top}},
        {HandleBottomRight, {box.right, box.bottom}},
        {HandleBottomLeft, {box.left, box.bottom}},
    };
    for (const Handle& handle : handles)
        if (std::hypot(handle.at.x - x, handle.at.y - y) <= tolerance)
            return handle.code;
    return 0;
}

} // namespace velmar
