// PaintCanvas in its fixed order, the overlay paths and the guide lines.
#include "app/canvas/PaintCanvas.h"
#include "core/Units.h"

#include "app/Editor.h"
#include "app/canvas/DrawLayers.h"
#include "app/canvas/GridOverlay.h"
#include "app/canvas/ViewExtent.h"
#include "app/tools/SelectionHandles.h"
#include "app/tools/ToolSnapping.h"
#include "app/tools/Tools.h"
#include "draw/DrawFlags.h"
#include "draw/DrawObject.h"
#include "draw/Marks.h"
#include "editing/SelectionBox.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/PathObject.h"
#include "platform/CanvasWindow.h"
#include "platform/DeviceContext.h"
#include "raster/RasterTarget.h"

#include <memory>

namespace velmar {

namespace {

// Paints a canvas from back to front, the grid first and the snap marker last. The public entries
// all end in Paint, where a drag differs only in leaving out the selected objects, their marks and
// the record of the painted box. The overlay paths are shared by whatever document is painted and
// are placed by its view matrix. The raster target's smoothing is switched between the stages, so
// moving a stage also changes how it is drawn.
constexpr u32 kFrameGrey = 0x646464;   // RGB(100, 100, 100)
constexpr u32 kCrossYellow = 0x00C8C8; // RGB(200, 200, 0)
constexpr u32 kGuideYellow = 0x00FFFF; // RGB(255, 255, 0)

std::unique_ptr<PathObject> OverlayPath(u32 colour) {
    auto path = std::make_unique<PathObject>();
    path->SetStroke(true);
    path->SetStrokeColor(colour);
    path->SetPenWidth(0.0001);
    path->SetFill(false);
    return path;
}

void Segment(PathObject& path, double x1, double y1, double x2, double y2) {
    path.MoveTo(x1, y1);
    path.LineTo(x2, y2);
}

} // namespace

CanvasOverlays& TheCanvasOverlays() {
    static CanvasOverlays overlays;
    return overlays;
}

PathObject& CanvasOverlays::PageFrame() {
    if (!pageFrame_) {
        pageFrame_ = OverlayPath(kFrameGrey);
        pageFrame_->MoveTo(0, 0);
        pageFrame_->LineTo(595, 0);
        pageFrame_->LineTo(595, 842);
        pageFrame_->LineTo(0, 842);
        pageFrame_->LineTo(0, 0);
        pageFrame_->ClosePath();
    }
    return *pageFrame_;
}

PathObject& CanvasOverlays::CoordinateCross() {
    if (!cross_) {
        const double m = PointsPerMillimetre;
        cross_ = OverlayPath(kCrossYellow);
        Segment(*cross_, -100, 0, 105 * m, 0);
        Segment(*cross_, 0, -100, 0, 105 * m);
        // A tick every 10 mm up to 100 mm, 1 mm long, but 2 mm at 50 and 100; those of the x axis
        // point down, those of the y axis to the left.
        for (int i = 10; i <= 100; i += 10) {
            const double reach = (i == 50 || i == 100) ? 2 * m : m;
            Segment(*cross_, i * m, 0, i * m, -reach);
            Segment(*cross_, -reach, i * m, 0, i * m);
        }
    }
    return *cross_;
}

void CanvasOverlays::Reset() {
    // References handed out earlier by PageFrame and CoordinateCross dangle after this; the next
    // call builds a new path.
    pageFrame_.reset();
    cross_.reset();
}

void DrawIsoGuideLines(platform::DeviceContext& dc, int width, int height) {
    // The drop over the full width at 30° is width / √3: 1000 pixels give 577.35, plus 1, cut to
    // 578.
    const int dy = static_cast<int>(width / 1.7320508 + 0.5 + 0.5);
    dc.SelectDottedPen(kGuideYellow);
    for (int y = 0; y < height; y += 100)
        dc.Line(0, y, width, y + dy);
    // Pixel y grows downwards, so these lines fall to the right; starting above the canvas, they
    // enter it through the top edge.
    for (int y = -100; y > -height; y -= 100)
        dc.Line(0, y, width, y + dy);
    // The rising lines start as far down as twice the height, so that those from below the canvas
    // enter through its bottom edge.
    for (int y = 100; y < 2 * height; y += 100)
        dc.Line(0, y, width, y - dy);
}

void PaintCanvas(Document& document, platform::DeviceContext& dc) {
    platform::CanvasWindow* canvas = WindowsOf(document).Canvas;
    // Without a canvas the size is 0 by 0: DrawGrid returns at once and the guide line loops do
    // not run.
    PaintCanvas(document, dc, canvas ? canvas->ClientWidth() : 0, canvas ? canvas->ClientHeight() : 0);
}

namespace {

void Paint(Document& document, platform::DeviceContext& dc, int width, int height, bool behindDrag) {
    const Matrix view = document.View.ViewMatrix;
    CanvasOverlays& overlays = TheCanvasOverlays();
    // The drawing and its page smooth when asked; the marks and guides stay whole pixels.
    raster::RasterTarget* target = dc.AsRasterTarget();
    // The grid lies below everything, always smooth.
    if (target)
        target->SetSmooth(true);
    DrawGrid(document, dc, width, height);
    if (target)
        target->SetSmooth(document.Display.SmoothDisplay != 0);
    if (document.Display.ShowPageFrame)
        DrawPath(overlays.PageFrame(), dc, view, 0, PixelsPerPoint * document.View.ZoomFactor);
    if (document.Display.ShowCoordinateCross)
        DrawPath(overlays.CoordinateCross(), dc, view, 0, PixelsPerPoint * document.View.ZoomFactor);
    const u32 flags = document.IsConceptMode() ? DrawConcept : 0;
    if (behindDrag) {
        DrawLayersWithoutSelection(document, dc, view, flags);
    } else {
        // A drag leaves this record alone, as its box would lack the selected objects.
        // ComputeScrollBars uses the box only while document and view still match.
        PaintedDrawing& painted = LastPaintedDrawing();
        painted.document = &document;
        painted.view = view;
        DrawLayers(document, dc, view, flags, &painted.box);
    }
    if (target)
        target->SetSmooth(false);
    if (document.Selection.Count() > 0 && !behindDrag) {
        if (CurrentTool(document) == ToolNode) {
            // The node tool shows the nodes of the first selected object only, however many are
            // selected.
            DrawObject(*document.Selection[0], dc, view, DrawNodes,
                       PixelsPerPoint * document.View.ZoomFactor);
        } else if (CurrentTool(document) == ToolSelect && UpdateSelectionBox(document) > 0) {
            // The condition has just run UpdateSelectionBox, which must come before the box is
            // read here.
            DrawSelectionHandles(document, dc, document.Tool.SelectionBox);
        }
    }
    if (document.Display.ShowIsoLines)
        DrawIsoGuideLines(dc, width, height);
    PaintSnapMarker(dc);
}

} // namespace

void PaintCanvas(Document& document, platform::DeviceContext& dc, int width, int height) {
    Paint(document, dc, width, height, false);
}

void PaintCanvasBehindDrag(Document& document, platform::DeviceContext& dc, int width, int height) {
    Paint(document, dc, width, height, true);
}

} // namespace velmar
