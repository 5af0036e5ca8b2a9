// Snapping of the tools' pointer: to the nearest snap point of the visible objects within
// kGrabPixels, else to the grid intersection when "Am Raster fangen" is on. Alt held at the press
// (or now) leaves the pointer free for the gesture. While a point is snapped a small circle marks
// it and the status bar names it.
#pragma once

#include "core/Point.h"
#include "model/Document.h"

#include <optional>

namespace velmar {

namespace platform {
class DeviceContext;
}
struct SnapHit;
struct SnapQuery;

// The pointer of a tool event: the document point and its canvas pixel.
struct ToolPoint {
    Point point;
    PixelPoint pixel;
};

enum class SnapMoment { Hover, Press, Drag, Release };

// The pointer at pixel (x, y) for the current tool, snapped as the drawing aids ask. The select,
// scroll and zoom tools take the pointer as it is (unless an isometric circle waits for its press).
ToolPoint SnapToolPoint(Document& document, u32 flags, int x, int y, SnapMoment moment);

// The index of snap points follows the document's history from now on.
void FollowDrawingWithSnapIndex(Document& document);
// The best object snap point for the query: from the index of the followed document, else by
// walking the drawing.
std::optional<SnapHit> FindObjectSnap(Document& document, const SnapQuery& query);

// The marker as the canvas is painted (inverted, so that the next move removes it), and where it
// is now (none while nothing is snapped).
void PaintSnapMarker(platform::DeviceContext& dc);
std::optional<PixelPoint> SnapMarkerPixel();
// Takes the marker and its word away (another tool was chosen).
void HideSnapMarker(Document& document);

// Puts down a waiting isometric circle with its centre at point; false when none waits.
bool PlaceWaitingCircle(Document& document, Point point);
// Escape: no circle waits any more.
void CancelWaitingCircle();

} // namespace velmar
