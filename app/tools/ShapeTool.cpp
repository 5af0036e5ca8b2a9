// Rectangle and ellipse tools: inverted figure while dragging, the path at the release.
#include "app/tools/ShapeTool.h"

#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/tools/ToolSupport.h"
#include "app/tools/Tools.h"
#include "app/tools/XorFeedback.h"
#include "model/History.h"
#include "model/PathObject.h"
#include "model/Selection.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace velmar {

namespace {

bool IsEllipseTool(const Document& document) {
    return CurrentTool(document) == ToolEllipse;
}

void InvertFigure(Document& document, PixelPoint from, PixelPoint to) {
    if (IsEllipseTool(document))
        XorEllipse(document.Windows.Canvas, from.x, from.y, to.x, to.y);
    else
        XorRect(document.Windows.Canvas, from.x, from.y, to.x, to.y);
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
    tool.AnchorPoint = {x, y};
    // The figure of zero size, so that the first move removes what it drew.
    InvertFigure(document, tool.LastMousePixel, tool.LastMousePixel);
}

void ShapeToolMove(Document& document, u32 flags, int px, int py) {
    ToolFields& tool = document.Tool;
    InvertFigure(document, tool.LastMousePixel, DocumentToPixel(document, tool.AnchorPoint));
    PixelPoint pointer{px, py};
    if (flags & kMouseCtrl)
        pointer = SquarePixel(tool.LastMousePixel, px, py);
    InvertFigure(document, tool.LastMousePixel, pointer);
    tool.AnchorPoint = PixelToDocument(document, pointer.x, pointer.y);
    const Point press = PixelToDocument(document, tool.LastMousePixel.x, tool.LastMousePixel.y);
    ShowToolStatus("dx: %g   dy: %g", std::abs(tool.AnchorPoint.x - press.x),
                   std::abs(tool.AnchorPoint.y - press.y));
}

void ShapeToolRelease(Document& document) {
    ToolFields& tool = document.Tool;
    const Point press = PixelToDocument(document, tool.LastMousePixel.x, tool.LastMousePixel.y);
    const double x1 = std::min(press.x, tool.AnchorPoint.x), x2 = std::max(press.x, tool.AnchorPoint.x);
    const double y1 = std::min(press.y, tool.AnchorPoint.y), y2 = std::max(press.y, tool.AnchorPoint.y);
    tool.ToolState &= ~RubberBand;
    InvalidateCanvas(true);
    if (RefusesNewObject(document))
        return;
    auto path = std::make_unique<PathObject>();
    if (IsEllipseTool(document))
        BuildEllipse(*path, x1, y1, x2, y2);
    else
        BuildRectangle(*path, x1, y1, x2, y2);
    HistoryStep step(document, StepScope::Insert);
    if (document.AddObject(path.get()))
        path.release();
}

} // namespace velmar
