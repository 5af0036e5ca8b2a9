// The selection box handles at the corners and edge midpoints, in view pixels.
#include "app/tools/SelectionHandles.h"

#include "app/canvas/View.h"
#include "draw/Marks.h"
#include "editing/SelectionBox.h"
#include "model/Document.h"
#include "platform/DeviceContext.h"

namespace velmar {

void DrawSelectionHandles(Document& document, platform::DeviceContext& dc, const Rect& rect) {
    // The marks use the device's own pen, whatever the objects drawn before left selected.
    dc.SelectDefaultPen();
    dc.SetInvertMode(true);
    const PixelPoint a = DocumentToPixel(document, {rect.left, rect.top});
    const PixelPoint b = DocumentToPixel(document, {rect.right, rect.bottom});
    const int xs[] = {a.x, (a.x + b.x) / 2, b.x};
    const int ys[] = {a.y, (a.y + b.y) / 2, b.y};
    for (int y : ys)
        for (int x : xs)
            FilledSquareMark(dc, x, y);
    dc.SetInvertMode(false);
}

u32 UpdateSelectionBox(Document& document) {
    return ComputeSelectionBounds(document, document.Tool.SelectionBox, false);
}

u32 SelectionHitHandle(Document& document, double x, double y) {
    return SelectionHitHandle(document, document.Tool.SelectionBox, document.View.ZoomFactor, x, y);
}

} // namespace velmar
