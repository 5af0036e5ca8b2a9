// Painting the canvas: page frame, coordinate cross, layers, selection marks, iso guide lines.
#pragma once

#include "model/PathObject.h"

#include <memory>

namespace velmar {

class Document;
class PathObject;

namespace platform {
class DeviceContext;
}

// The two stand-alone overlay paths (belonging to no document), built on first use.
class CanvasOverlays {
public:
    PathObject& PageFrame();
    PathObject& CoordinateCross();
    void Reset();

private:
    std::unique_ptr<PathObject> pageFrame_;
    std::unique_ptr<PathObject> cross_;
};
CanvasOverlays& TheCanvasOverlays();

// Paints everything in order; width and height are the canvas client size (for the guide lines).
void PaintCanvas(Document& document, platform::DeviceContext& dc);
void PaintCanvas(Document& document, platform::DeviceContext& dc, int width, int height);

// The canvas behind the smooth feedback of a drag: as PaintCanvas, without the selected objects
// and the selection marks.
void PaintCanvasBehindDrag(Document& document, platform::DeviceContext& dc, int width, int height);
// The 30° guide lines over a client area of width × height pixels.
void DrawIsoGuideLines(platform::DeviceContext& dc, int width, int height);

} // namespace velmar
