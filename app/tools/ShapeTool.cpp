// Rectangle and ellipse tools: inverted figure while dragging, the path at the release.
#include "app/tools/ShapeTool.h"

#include "app/DrawingAids.h"
#include "app/Editor.h"
#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/tools/PlaneTools.h"
#include "app/tools/ToolSupport.h"
#include "app/tools/Tools.h"
#include "app/tools/XorFeedback.h"
#include "model/Selection.h"

#include <cstdlib>

namespace velmar {

namespace {

bool IsEllipseTool(const Document& document) {
    return CurrentTool(document) == ToolEllipse;
}

// The figure from the press to AnchorPoint, inverted: flat from the press pixel, in a face plane
// as the plane's parallelogram or ellipse.
void InvertCurrentFigure(Document& document) {
    const ToolFields& tool = document.Tool;
    if (TheDrawingAids().plane != FacePlane::Flat) {
        XorPlaneFigure(document, IsEllipseTool(document) ? PlaneFigure::Ellipse : PlaneFigure::Rectangle,
                       tool.PressPoint, tool.AnchorPoint);
        return;
    }
    const PixelPoint from = tool.LastMousePixel, to = DocumentToPixel(document, tool.AnchorPoint);
    if (IsEllipseTool(document))
        XorEllipse(WindowsOf(document).Canvas, from.x, from.y, to.x, to.y);
    else
        XorRect(WindowsOf(document).Canvas, from.x, from.y, to.x, to.y);
}

// The pointer moved onto the square of the shorter side, towards where it points from the press.
PixelPoint SquarePixel(PixelPoint press, int px, int py) {
    const int dx = std::abs(px - press.x), dy = std::abs(py - press.y);
    if (dy < dx)
        px = px < press.x ? press.x - dy : press.x + dy;
    else
        py = py < press.y ? press.y - dx : press.y + dx;
    return {px, py};
}

} // namespace

void ShapeToolPress(Document& document, double x, double y) {
    ToolFields& tool = document.Tool;
    if (document.Selection.Count() > 0) {
        Deselect(document, nullptr);
        InvalidateCanvas(true);
    }
    tool.ToolState |= RubberBand | DragActive;
    CaptureMouse(document);
    tool.AnchorPoint = tool.PressPoint = {x, y};
    // The figure of zero size, so that the first move removes what it drew.
    InvertCurrentFigure(document);
}

void ShapeToolMove(Document& document, u32 flags, int px, int py, double x, double y) {
    ToolFields& tool = document.Tool;
    const FacePlane plane = TheDrawingAids().plane;
    InvertCurrentFigure(document);
    Point pointer{x, y};
    if ((flags & kMouseCtrl) && plane == FacePlane::Flat) {
        const PixelPoint square = SquarePixel(tool.LastMousePixel, px, py);
        pointer = PixelToDocument(document, square.x, square.y);
    } else if (flags & kMouseCtrl) {
        pointer = SquareInPlane(plane, tool.PressPoint, pointer);
    }
    tool.AnchorPoint = pointer;
    InvertCurrentFigure(document);
    // The sides true to shape: in a face plane those of the flat figure.
    const FlatCorners c = FlatCornersBetween(plane, tool.PressPoint, tool.AnchorPoint);
    ShowToolStatus("dx: %g   dy: %g", c.x2 - c.x1, c.y2 - c.y1);
}

void ShapeToolRelease(Document& document) {
    ToolFields& tool = document.Tool;
    const FacePlane plane = TheDrawingAids().plane;
    tool.ToolState &= ~RubberBand;
    InvalidateCanvas(true);
    if (RefusesNewObject(document))
        return;
    AddPlaneFigure(document, plane, IsEllipseTool(document) ? PlaneFigure::Ellipse : PlaneFigure::Rectangle,
                   FlatCornersBetween(plane, tool.PressPoint, tool.AnchorPoint));
}

} // namespace velmar
