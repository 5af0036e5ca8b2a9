// The rectangle and ellipse tools: a closed shape dragged out between the press and the pointer.
#pragma once

#include "core/Types.h"
#include "generators/FlatShapes.h"

namespace velmar {

class Document;

// Press at document point (x, y) (LastMousePixel holds the pixel).
void ShapeToolPress(Document& document, double x, double y);
// Move while the shape is dragged to pixel (px, py); Ctrl makes it square in pixels.
void ShapeToolMove(Document& document, u32 flags, int px, int py);
// Release of the gesture: adds the rectangle or the ellipse of the current tool.
void ShapeToolRelease(Document& document);

} // namespace velmar
