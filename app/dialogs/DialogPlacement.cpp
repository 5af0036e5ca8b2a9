// The selection box through the view and the canvas to screen pixels.
#include "app/dialogs/DialogPlacement.h"

#include "app/Editor.h"
#include "app/canvas/View.h"
#include "app/tools/SelectionHandles.h"
#include "editing/SelectionBox.h"
#include "model/Document.h"
#include "platform/CanvasWindow.h"

#include <algorithm>

namespace velmar {

// Turns the selection box from document coordinates into canvas pixels and then screen pixels.
// UpdateSelectionBox must run before the box is read; without a canvas, or when it returns 0, the
// result is a default box.
platform::ScreenBox SelectionOnScreen(Document& document) {
    platform::CanvasWindow* canvas = WindowsOf(document).Canvas;
    if (!canvas || UpdateSelectionBox(document) == 0)
        return {};
    const Rect& box = document.Tool.SelectionBox;
    PixelPoint a = DocumentToPixel(document, {box.left, box.top});
    PixelPoint b = DocumentToPixel(document, {box.right, box.bottom});
    canvas->ClientToScreen(a.x, a.y);
    canvas->ClientToScreen(b.x, b.y);
    // The mapping may swap the corners, so the edges are sorted again.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace velmar
