// Painting the canvas: page frame, coordinate cross, layers, selection marks, iso guide lines.
#pragma once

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
    ~CanvasOverlays();

private:
    PathObject* pageFrame_ = nullptr;
    PathObject* cross_ = nullptr;
};
CanvasOverlays& TheCanvasOverlays();

// Paints everything in order; width and height are the canvas client size (for the guide lines).
void PaintCanvas(Document& document, platform::DeviceContext& dc);
void PaintCanvas(Document& document, platform::DeviceContext& dc, int width, int height);

// The 30° guide lines over a client area of width × height pixels.
void DrawIsoGuideLines(platform::DeviceContext& dc, int width, int height);

} // namespace velmar
