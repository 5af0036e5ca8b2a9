// The handles of the selection box.
#pragma once

#include "core/Rect.h"
#include "core/Types.h"

namespace velmar {

namespace platform {
class DeviceContext;
}

class Document;

// Recomputes the tool's SelectionBox from the selection, without pen widths; returns the number
// selected.
u32 UpdateSelectionBox(Document& document);
// The handle of the tool's SelectionBox under the document point (x, y) at the view's zoom, or 0.
u32 SelectionHitHandle(Document& document, double x, double y);

// The nine filled marks of the selection box rect (document coordinates), drawn inverting.
void DrawSelectionHandles(Document& document, platform::DeviceContext& dc, const Rect& rect);

} // namespace velmar
