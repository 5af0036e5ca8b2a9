// What a drag of one of the nine selection handles does: the changed box and the transform.
#pragma once

#include "core/Matrix.h"
#include "core/Point.h"
#include "core/Rect.h"
#include "core/Types.h"

namespace velmar {

// (c - a) / (b - a); the divisor is kept at least 1e-9 in size (with the sign of b - a).
double ScaleRatio(double a, double b, double c);

// The scaling by (sx, sy) that keeps (fx, fy) fixed.
Matrix ScalingAbout(double fx, double fy, double sx, double sy);

struct HandleDragResult {
    Rect workingBox;  // the selection box as the drag changes it
    Matrix transform; // what the selection undergoes (preview and release)
};

// box: the selection box at the press; mouse: the pointer now; anchor: the press point; pressPoint:
// the document point of the press pixel (the centre handle moves by mouse - pressPoint).
HandleDragResult DragHandle(u32 handle, const Rect& box, Point mouse, Point anchor, Point pressPoint);

} // namespace velmar
