// What the drawing tools share: mouse capture of the canvas, pixel distances, the status text.
#pragma once

#include "model/Document.h"

namespace velmar {

// Capture and its release; nothing without a canvas.
void CaptureMouse(Document& document);
void ReleaseMouse(Document& document);

// A document distance in canvas pixels at the current zoom.
double DistanceInPixels(const Document& document, double distance);

// The grabbing and snapping radius of the path and node tools, in pixels.
constexpr double kGrabPixels = 5.0;

class GraphicObject;
// The current stroke (switched on, colour, pen width, dash) while its switch is on, and the
// current fill colour while the fill switch is on; the object's fill switch stays as it is.
void ApplyCurrentStyle(GraphicObject& object, const CurrentStyle& style);

// Whether the current layer takes no new object because it is hidden or locked; then the status
// bar says so.
bool RefusesNewObject(Document& document);

// A status message with two numbers for format's two "%g", each rounded to two decimals and
// shown with a decimal comma.
void ShowToolStatus(const char* format, double a, double b);

} // namespace velmar
