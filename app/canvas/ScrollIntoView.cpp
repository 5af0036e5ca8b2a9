// Moving the view onto a selection that lies outside it.
#include "app/canvas/ScrollIntoView.h"

#include "app/Editor.h"
#include "app/canvas/View.h"
#include "core/Rect.h"
#include "model/Document.h"
#include "platform/CanvasWindow.h"

#include <algorithm>
#include <cmath>

namespace velmar {

bool ScrollSelectionIntoView(Document& document) {
    platform::CanvasWindow* canvas = WindowsOf(document).Canvas;
    if (!canvas || document.Selection.IsEmpty())
        return false;
    Rect box = kEmptyBounds;
    for (GraphicObject* object : document.Selection)
        if (object)
            object->GetBounds(box, true);
    if (!(box.left <= box.right && box.bottom <= box.top))
        return false;
    // A box that reaches absurdly far has no place to scroll to that would show anything; the
    // view stays on the rest of the drawing.
    if (ClampedExtent(box) != box)
        return false;
    // The selection's box in pixels (the view may turn y around, so both corners are mapped).
    const Matrix& view = document.View.ViewMatrix;
    double x1 = box.left, y1 = box.bottom, x2 = box.right, y2 = box.top;
    view.Apply(x1, y1);
    view.Apply(x2, y2);
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    const int width = canvas->ClientWidth(), height = canvas->ClientHeight();
    const bool visible = right >= 0 && left <= width && bottom >= 0 && top <= height;
    if (visible || width <= 0 || height <= 0)
        return false;
    document.View.ViewMatrix.dx += std::round(width / 2.0 - (left + right) / 2);
    document.View.ViewMatrix.dy += std::round(height / 2.0 - (top + bottom) / 2);
    UpdateInverseView(document);
    return true;
}

} // namespace velmar
