// The rectangle and ellipse tools: a closed shape dragged out between the press and the pointer.
#pragma once

#include "core/Types.h"

namespace velmar {

class Document;

// Press at document point (x, y) (LastMousePixel holds the pixel).
void ShapeToolPress(Document& document, double x, double y);
// Move while the shape is dragged to pixel (px, py); Ctrl makes it square in pixels.
void ShapeToolMove(Document& document, u32 flags, int px, int py);
// Release of the gesture: adds the rectangle or the ellipse of the current tool.
void ShapeToolRelease(Document& document);

// Control point distance of a quarter ellipse as a fraction of its radius.
constexpr double kEllipseKappa = 0.55228474983079;

class PathObject;
// The shapes in the corners (x1, y1), (x2, y2) with x1 <= x2, y1 <= y2: the rectangle runs from
// the lower left corner up first; the ellipse starts at its leftmost point and runs through the
// top first.
void BuildRectangle(PathObject& path, double x1, double y1, double x2, double y2);
void BuildEllipse(PathObject& path, double x1, double y1, double x2, double y2);

} // namespace velmar
