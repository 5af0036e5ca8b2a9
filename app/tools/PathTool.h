// The path tool: straight segments one at a time, two presses each, with a rubber line between
// them that follows the pointer with the button up.
#pragma once

#include "core/Pixel.h"
#include "core/Point.h"
#include "core/Types.h"
#include "model/Document.h"

namespace velmar {

// Press at document point (x, y): the start of a segment, or its end while one waits.
void PathToolPress(Document& document, u32 flags, double x, double y);
// Move while a segment waits for its end: the rubber line follows pixel (px, py).
void PathToolMove(Document& document, u32 flags, int px, int py, double x, double y);
// Release after the first press: the capture is taken again for the rubber line.
void PathToolRelease(Document& document);
// A waiting segment is dropped: no node is added and the rubber line is erased. Escape does this,
// and so does a press outside the canvas, which the capture would otherwise make an end point.
void PathToolCancel(Document& document);

// point turned about anchor onto the nearest multiple of 15°, its distance kept; pixel is the
// turned point on the canvas.
struct ConstrainedPoint {
    Point point;
    PixelPoint pixel;
};
ConstrainedPoint ConstrainAngle(const Document& document, Point anchor, Point point);

} // namespace velmar
