// Node tool: grabbing, toggling and rubber-band selecting nodes; dragging them with inverted
// feedback of the one path, so that a large drawing is not repainted per move.
#include "app/tools/NodeTool.h"

#include "app/Editor.h"
#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/tools/CanvasCursor.h"
#include "app/tools/SmoothDrag.h"
#include "app/tools/ToolSupport.h"
#include "app/tools/Tools.h"
#include "app/tools/XorFeedback.h"
#include "core/Units.h"
#include "draw/DrawFlags.h"
#include "draw/DrawObject.h"
#include "draw/NodeHandles.h"
#include "model/History.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "model/Visit.h"
#include "platform/CanvasWindow.h"
#include "platform/DeviceContext.h"
#include "platform/StatusHooks.h"
#include "raster/PathPixels.h"
#include "text/TextObject.h"

#include <algorithm>
#include <vector>

namespace velmar {

namespace {

PathObject* OnlySelectedPath(Document& document) {
    return document.Selection.Count() == 1 ? As<PathObject>(document.Selection[0]) : nullptr;
}

// The nodes of the path as the press found them: the drag's one undo step is recorded from
// them at the release (the drag itself moves the nodes step by step), and Escape puts them back
// with their marks.
struct NodesAtPress {
    PathObject* path = nullptr;
    PointArray points;
    ByteArray types;
    PointArray grabbed; // the points when the drag began, after the press marked its nodes
};

NodesAtPress& TheNodesAtPress() {
    static NodesAtPress nodes;
    return nodes;
}

void RecordNodeDrag(Document& document, PathObject& path) {
    const NodesAtPress& press = TheNodesAtPress();
    PointArray dragged = path.Points();
    if (press.path != &path || press.grabbed.Count() != dragged.Count())
        return;
    path.Points() = press.grabbed;
    HistoryStep step(document, path);
    path.Points() = std::move(dragged);
}

struct NearNode {
    int index = -1;
    u8 type = 0;
};

// The node of path within the grabbing radius of (x, y), or index -1.
NearNode NodeWithinReach(const Document& document, const PathObject& path, double x, double y) {
    double distance = 0;
    Point point;
    NearNode near;
    near.index = path.FindNearestNode(x, y, distance, point, near.type);
    if (near.index >= 0 && DistanceInPixels(document, distance) > kGrabPixels)
        near.index = -1;
    return near;
}

void StartNodeRubberBand(Document& document, PathObject& path, u32 flags, double x, double y) {
    ToolFields& tool = document.Tool;
    if (!(flags & kMouseShift)) {
        path.ClearNodeMarks(-1);
        InvalidateCanvas(true);
    }
    tool.AnchorPoint = {x, y};
    tool.ToolState |= DragActive | RubberBand;
    CaptureMouse(document);
    // The band of zero size, so that the first move removes what it drew.
    XorRect(WindowsOf(document).Canvas, tool.LastMousePixel.x, tool.LastMousePixel.y, tool.LastMousePixel.x,
            tool.LastMousePixel.y);
}

void GrabNode(Document& document, PathObject& path, NearNode node, double x, double y) {
    ToolFields& tool = document.Tool;
    const u32 i = static_cast<u32>(node.index);
    if (node.type & NodeHandles) {
        path.SetNodeType(i, node.type | NodeSelected);
    } else if (!(node.type & NodeSelected)) {
        // An already selected node keeps the others, so that they are dragged together.
        path.ClearNodeMarks(-1);
        path.SelectNode(node.index, false);
        InvalidateCanvas(true);
    }
    TheNodesAtPress().grabbed = path.Points();
    tool.AnchorPoint = {x, y};
    tool.ToolState |= DragActive | MovingFlag;
    CaptureMouse(document);
}

// The node marks of the path over the smooth feedback, as the canvas shows them with this tool.
void DrawNodeMarksOver(Document& document, PathObject& path) {
    if (auto dc = WindowsOf(document).Canvas->OpenDeviceContext())
        DrawObject(path, *dc, document.View.ViewMatrix, DrawNodes, PixelsPerPoint * document.View.ZoomFactor);
}

void RemoveRubberBand(Document& document) {
    const ToolFields& tool = document.Tool;
    const PixelPoint anchor = DocumentToPixel(document, tool.AnchorPoint);
    XorRect(WindowsOf(document).Canvas, tool.LastMousePixel.x, tool.LastMousePixel.y, anchor.x, anchor.y);
}

} // namespace

void XorDrawPath(PathObject& path, Document& document) {
    const u32 n = path.CountNodes();
    if (!WindowsOf(document).Canvas || n == 0)
        return;
    std::vector<platform::DevicePoint> pixels(n);
    std::vector<u8> instructions(n);
    raster::PathPixels(path, document.View.ViewMatrix, pixels.data(), instructions.data());
    // The marks reach this far beyond the nodes.
    constexpr int kMarkReach = 6;
    int left = pixels[0].x, right = left, top = pixels[0].y, bottom = top;
    for (const platform::DevicePoint& p : pixels) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // On an inverting layer the outline and the marks over it invert their common pixels once;
    // only the box of the path is touched, whatever the size of the canvas.
    auto layer = WindowsOf(document).Canvas->OpenInvertingLayerIn(left - kMarkReach, top - kMarkReach,
                                                                  right + kMarkReach, bottom + kMarkReach);
    DrawNodeHandles(path, *layer, pixels.data());
    layer->SelectDefaultPen();
    layer->SelectNullBrush();
    layer->StrokeTrace(pixels.data(), instructions.data(), n);
}

void NodeToolPress(Document& document, u32 flags, double x, double y) {
    ToolFields& tool = document.Tool;
    bool repaint = RestrictSelectionToOnePath(document);
    if (document.Selection.Count() == 0) {
        GraphicObject* hit = document.HitTest(x, y, kGrabPixels);
        if (As<PathObject>(hit)) {
            AddToSelection(document, hit, false);
            repaint = true;
        }
    }
    if (repaint)
        InvalidateCanvas(true);
    PathObject* path = OnlySelectedPath(document);
    if (!path)
        return;
    tool.ToolState &= ~(RubberBand | MovingFlag);
    TheNodesAtPress() = {path, path->Points(), path->Types(), {}};
    path->DeselectHandles();
    const NearNode node = NodeWithinReach(document, *path, x, y);
    if (node.index < 0) {
        StartNodeRubberBand(document, *path, flags, x, y);
    } else if (flags & kMouseShift) {
        path->SelectNode(node.index, true);
        InvalidateCanvas(true);
    } else {
        GrabNode(document, *path, node, x, y);
    }
}

void NodeToolMove(Document& document, int px, int py, double x, double y) {
    ToolFields& tool = document.Tool;
    PathObject* path = OnlySelectedPath(document);
    if (!(tool.ToolState & DragActive)) {
        const bool overNode = path && NodeWithinReach(document, *path, x, y).index >= 0;
        SetCanvasCursor(document,
                        overNode ? platform::CursorId::NodeArrowOver : platform::CursorId::NodeArrow);
        return;
    }
    if (tool.ToolState & RubberBand) {
        RemoveRubberBand(document);
        XorRect(WindowsOf(document).Canvas, tool.LastMousePixel.x, tool.LastMousePixel.y, px, py);
        tool.AnchorPoint = {x, y};
    } else if ((tool.ToolState & MovingFlag) && path) {
        const bool smooth = SmoothDragWanted(document);
        if (!smooth) {
            // From smooth feedback to outlines: the clean backdrop with the path's outline.
            if (LeaveSmoothDrag(document))
                XorDrawPath(*path, document);
            XorDrawPath(*path, document);
        }
        path->SyncClosedSelection();
        path->MoveSelectedNodes(x - tool.AnchorPoint.x, y - tool.AnchorPoint.y);
        tool.AnchorPoint = {x, y};
        if (!smooth)
            XorDrawPath(*path, document);
        else if (!DrawSmoothDragStep(document, document.View.ViewMatrix))
            InvalidateCanvas(true);
        else
            DrawNodeMarksOver(document, *path);
    }
}

void NodeToolCancel(Document& document) {
    NodesAtPress& press = TheNodesAtPress();
    if (press.path && press.path == OnlySelectedPath(document)) {
        press.path->Points() = press.points;
        press.path->Types() = press.types;
    }
    press = {};
}

void NodeToolRelease(Document& document) {
    ToolFields& tool = document.Tool;
    if (tool.ToolState & RubberBand) {
        RemoveRubberBand(document);
        if (PathObject* path = OnlySelectedPath(document)) {
            const Point press = PixelToDocument(document, tool.LastMousePixel.x, tool.LastMousePixel.y);
            path->SelectNodesInRect(press.x, press.y, tool.AnchorPoint.x, tool.AnchorPoint.y);
        }
        InvalidateCanvas(true);
    } else if (tool.ToolState & MovingFlag) {
        if (PathObject* path = OnlySelectedPath(document))
            RecordNodeDrag(document, *path);
        InvalidateCanvas(true);
        platform::CurrentStatusHooks().RefreshPropertiesPanel(document);
    }
    tool.ToolState &= ~(RubberBand | MovingFlag);
}

} // namespace velmar
