// Node and selection marks.
#include "draw/Marks.h"

#include "app/View.h"
#include "platform/DeviceContext.h"

namespace velmar {

void FilledSquareMark(platform::DeviceContext& dc, int x, int y) {
    for (int row = y - 4; row <= y + 4; ++row)
        dc.Line(x - 4, row, x + 4, row);
}

void HollowSquareMark(platform::DeviceContext& dc, int x, int y) {
    dc.Rectangle(x - 4, y - 4, x + 4, y + 4);
}

void CircleMark(platform::DeviceContext& dc, int x, int y) {
    dc.Ellipse(x - 4, y - 4, x + 4, y + 4);
}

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

} // namespace velmar
