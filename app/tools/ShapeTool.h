// The rectangle and ellipse tools: a closed shape dragged out between the press and the pointer.
#pragma once

#include "core/Types.h"
#include "generators/FlatShapes.h"

namespace velmar {

class Document;

// Press at document point (x, y) (LastMousePixel holds the pixel).
void ShapeToolPress(Document& document, double x, double y);
// Move while the shape is dragged to pixel (px, py), document point (x, y); Ctrl makes it square
// in pixels, in a face plane square in the plane.
void ShapeToolMove(Document& document, u32 flags, int px, int py, double x, double y);
// Release of the gesture: adds the rectangle or the ellipse of the current tool, in a face plane
// the plane's figure between the two points.
void ShapeToolRelease(Document& document);

} // namespace velmar
