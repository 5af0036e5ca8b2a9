// The bounds of the selection, the selection box of the select tool and its nine handles.
#pragma once

#include "core/Rect.h"
#include "core/Types.h"

namespace velmar {

class Document;

// Handle codes of the selection box; 0 is no handle.
constexpr u32 HandleTopLeft = 0x001;
constexpr u32 HandleTop = 0x002;
constexpr u32 HandleTopRight = 0x004;
constexpr u32 HandleRight = 0x008;
constexpr u32 HandleBottomRight = 0x010;
constexpr u32 HandleBottom = 0x020;
constexpr u32 HandleBottomLeft = 0x040;
constexpr u32 HandleLeft = 0x080;
constexpr u32 HandleCentre = 0x100;

// rect becomes the union of the selected objects' bounds (the empty-bounds values for none);
// returns the number of selected objects.
u32 ComputeSelectionBounds(Document& document, Rect& rect, bool withPen);
// The handle of the selection box box within 3 pixels at 100 % zoom (3 / zoom points) of the
// document point (x, y), or 0; 0 also without a selection.
u32 SelectionHitHandle(const Document& document, const Rect& box, double zoom, double x, double y);

} // namespace velmar
