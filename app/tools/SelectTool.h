// The select tool: click and rubber-band selection, handle drags with an inverted preview.
#pragma once

#include "core/Matrix.h"
#include "core/Types.h"

namespace velmar {

class Document;
class GraphicObject;

// The object a click at document point (x, y) selects: an outline within the tolerance first,
// then the inside of a filled shape; null for empty canvas.
GraphicObject* ObjectUnder(Document& document, double x, double y);

// Press at document point (x, y) (LastMousePixel holds the pixel).
void SelectToolPress(Document& document, u32 flags, double x, double y);
// Move to pixel (px, py), document point (x, y), with or without a gesture.
void SelectToolMove(Document& document, u32 flags, int px, int py, double x, double y);
// Release of a gesture (DragActive was set and is already cleared).
void SelectToolRelease(Document& document, u32 flags, int px, int py, double x, double y);

// The drag preview: the selection drawn inverting in concept style through matrix followed by
// the view (kept in DragMatrix); erasing inverts its pixels again unless DragMatrix is the identity.
void DrawDragPreview(Document& document, Matrix matrix);
void EraseDragPreview(Document& document);

} // namespace velmar
