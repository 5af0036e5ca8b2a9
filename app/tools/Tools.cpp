// SetTool, the keys and the common steps of the mouse handlers.
#include "app/tools/Tools.h"

#include "app/StatusBar.h"
#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/tools/CanvasCursor.h"
#include "app/tools/GestureCancel.h"
#include "app/tools/NodeTool.h"
#include "app/tools/PathTool.h"
#include "app/tools/PlaneTools.h"
#include "app/tools/SelectTool.h"
#include "app/tools/ShapeTool.h"
#include "app/tools/SmoothDrag.h"
#include "app/tools/TextTool.h"
#include "app/tools/ToolSnapping.h"
#include "app/tools/ToolSupport.h"
#include "editing/DeleteFromDocument.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "model/Visit.h"
#include "platform/CanvasWindow.h"
#include "platform/StatusHooks.h"
#include "text/TextObject.h"
#include "transforms/TransformSelection.h"

#include <iterator>

namespace velmar {

namespace {

// Sends the canvas's keys, wheel and mouse events to the current tool, whose number fills the low
// 28 bits of ToolState while the gesture flags sit above it. Press, move and release each pass the
// pointer through SnapToolPoint and then switch on the tool number. DragActive links the three:
// without it a release is ignored and several tools ignore moves. SetTool replaces the whole word,
// and the space bar borrows it to scroll for a while. This cursor table is indexed by tool number,
// so its order must follow ToolSelect to ToolEllipse.
constexpr platform::CursorId kToolCursors[] = {
    platform::CursorId::Arrow,     platform::CursorId::Hand,         platform::CursorId::Zoom,
    platform::CursorId::PathCross, platform::CursorId::NodeArrow,    platform::CursorId::TextBeam,
    platform::CursorId::RectCross, platform::CursorId::EllipseCross,
};

// Scroll tool: the view follows the pointer while the button is down.
void ScrollPress(Document& document) {
    CaptureMouse(document);
    // The flag lets OnMouseMove call ScrollMove, and OnLButtonUp give the capture back.
    document.Tool.ToolState |= DragActive;
}

void ScrollMove(Document& document, int x, int y) {
    ToolFields& tool = document.Tool;
    // Only the way since the last event is added, so LastMousePixel has to advance below. A move
    // from pixel 100 to 107 shifts the view by 7.
    document.View.ViewMatrix.dx += x - tool.LastMousePixel.x;
    document.View.ViewMatrix.dy += y - tool.LastMousePixel.y;
    UpdateInverseView(document);
    tool.LastMousePixel = {x, y};
    InvalidateCanvas(true);
}

// Zoom tool: one step of the table in or (with Ctrl) out, centred on the click.
void ZoomPress(Document& document, u32 flags, int x, int y) {
    const double factor = ZoomStepFrom(ZoomPercent(document), (flags & kMouseCtrl) != 0);
    if (factor > 0)
        SetZoom(document, factor, x, y);
    InvalidateCanvas(true);
}

// An arrow key moves the selection by a point, with Shift by ten; not while a gesture runs.
bool NudgeSelection(Document& document, int key, u32 flags) {
    // False tells OnKeyDown that nothing moved, so it skips the repaint.
    if (document.Selection.Count() == 0 || (document.Tool.ToolState & DragActive))
        return false;
    const double step = (flags & kMouseShift) ? 10 : 1;
    Matrix move = Matrix::Identity();
    const Point along = NudgeStep(key, step);
    move.dx = along.x;
    move.dy = along.y;
    TransformSelection(document, move);
    platform::CurrentStatusHooks().RefreshPropertiesPanel(document);
    return true;
}

} // namespace

u32 CurrentTool(const Document& document) {
    return document.Tool.ToolState & kToolNumberMask;
}

DeleteTarget CurrentDeleteTarget(const Document& document) {
    return (CurrentTool(document) & ToolNode) != 0 ? DeleteTarget::NodesOfPath : DeleteTarget::Objects;
}

// Takes whole percent but returns a factor: from 100 the step in is 1.5 and the step out 0.75.
// From 120, which has no row, in gives 1.5 and out gives 1.
double ZoomStepFrom(int percent, bool out) {
    struct Step {
        int percent;
        double in, out;
    };
    // Rows must stay in ascending order, because the searches below stop at their first match. The
    // end rows lead to themselves: 10 out stays 0.1 and 6000 in stays 60.
    static constexpr Step kSteps[] = {
        {10, 0.25, 0.1}, {25, 0.5, 0.1}, {50, 0.75, 0.25}, {75, 1, 0.5},   {100, 1.5, 0.75},
        {150, 2, 1},     {200, 3, 1.5},  {300, 4, 2},      {400, 5, 3},    {500, 7, 4},
        {700, 10, 5},    {1000, 20, 7},  {2000, 40, 10},   {4000, 60, 20}, {6000, 60, 40},
    };
    for (const Step& step : kSteps)
        if (step.percent == percent)
            return out ? step.out : step.in;
    // A zoom between the steps ("Ganze Seite" fits the page exactly) goes to the next step.
    if (out) {
        // Walking backwards finds the largest step below percent; for 120 that passes 150 and
        // stops at 100.
        for (auto step = std::rbegin(kSteps); step != std::rend(kSteps); ++step)
            if (step->percent < percent)
                return step->percent / 100.0;
        return kSteps[0].percent / 100.0;
    }
    for (const Step& step : kSteps)
        if (step.percent > percent)
            return step.percent / 100.0;
    return std::rbegin(kSteps)->percent / 100.0;
}

void ZoomStepAboutCentre(Document& document, bool out) {
    SetZoom(document, ZoomStepFrom(ZoomPercent(document), out), 0, 0);
}

void WheelView(Document& document, int steps, u32 flags, int x, int y) {
    if (steps == 0)
        return;
    // Ctrl is tested first, so it wins over Shift. Zooming uses only the sign of steps: 3 steps
    // zoom once, while without Ctrl they scroll 180 pixels.
    if (flags & kMouseCtrl) {
        const double factor = ZoomStepFrom(ZoomPercent(document), steps < 0);
        if (factor <= 0)
            return;
        // Zoom about the pointer and keep the point under it where it is.
        const Point under = PixelToDocument(document, x, y);
        SetZoom(document, factor, x, y);
        // The point was taken under the old zoom, so it now shows where it has drifted. If it
        // lands at 130 with the pointer at 100, dx changes by -30.
        const PixelPoint now = DocumentToPixel(document, under);
        document.View.ViewMatrix.dx += x - now.x;
        document.View.ViewMatrix.dy += y - now.y;
        UpdateInverseView(document);
    } else if (flags & kMouseShift) {
        document.View.ViewMatrix.dx += steps * kWheelStepPixels;
        UpdateInverseView(document);
    } else {
        document.View.ViewMatrix.dy += steps * kWheelStepPixels;
        UpdateInverseView(document);
    }
    InvalidateCanvas(true);
}

void SetTool(Document& document, u32 tool) {
    ToolFields& fields = document.Tool;
    // The whole word is compared, so choosing the same tool during a gesture still goes through
    // and drops the gesture bits. The range check also keeps the index into kToolCursors valid.
    if ((tool & kToolNumberMask) > ToolEllipse || tool == fields.ToolState)
        return;
    // This reads the old tool, so it must run before ToolState is replaced. Bit 4 is set in the
    // numbers 4 to 7, so leaving any of those tools clears the marks.
    if (PathObject* path = (fields.ToolState & 4) != 0 && document.Selection.Count() > 0
                               ? As<PathObject>(document.Selection[0])
                               : nullptr)
        path->ClearNodeMarks(-1);
    // Noted before the selection can be narrowed below, so the canvas is repainted even if nothing
    // stays selected.
    const bool hadSelection = document.Selection.Count() > 0;
    HideSnapMarker(document);
    fields.ToolState = tool;
    SetCanvasCursor(document, kToolCursors[tool & kToolNumberMask]);
    if ((tool & kToolNumberMask) == ToolNode)
        RestrictSelectionToOnePath(document);
    if (hadSelection)
        InvalidateCanvas(true);
}

void OnKeyDown(Document& document, int key, u32 flags) {
    if (key == kKeySpace) {
        // A held key repeats its key-down; without this test the repeat would save the scroll tool
        // over the one to return to.
        if (CurrentTool(document) != ToolScroll) {
            document.Tool.SavedTool = document.Tool.ToolState;
            SetTool(document, ToolScroll);
        }
    } else if (key == kKeyEscape) {
        CancelWaitingCircle();
        CancelGesture(document);
    } else if (key == kKeyDelete) {
        DeleteSelection(document, CurrentDeleteTarget(document));
        InvalidateCanvas(true);
    } else if (key == kKeyLeft || key == kKeyRight || key == kKeyUp || key == kKeyDown) {
        if (NudgeSelection(document, key, flags))
            InvalidateCanvas(true);
    }
}

void OnKeyUp(Document& document, int key, u32) {
    if (key == kKeySpace)
        SetTool(document, document.Tool.SavedTool);
}

void OnLButtonDown(Document& document, u32 flags, int x, int y) {
    ToolFields& tool = document.Tool;
    // A press while DragActive is still set ends that state and frees the mouse, but keeps the
    // gesture start remembered earlier. Only a fresh press records a new one and forgets the last
    // smooth drag.
    if (tool.ToolState & DragActive) {
        tool.ToolState &= ~DragActive;
        ReleaseMouse(document);
    } else {
        RememberGestureStart(document);
        ResetSmoothDrag();
    }
    const ToolPoint at = SnapToolPoint(document, flags, x, y, SnapMoment::Press);
    // A waiting circle takes the press for itself, at the snapped point; the current tool never
    // sees it and LastMousePixel stays unchanged.
    if (PlaceWaitingCircle(document, at.point))
        return;
    // The snapped pixel is stored, so that later moves are measured from the point the tool was
    // given.
    tool.LastMousePixel = at.pixel;
    const Point p = at.point;
    switch (CurrentTool(document)) {
    case ToolSelect:
        SelectToolPress(document, flags, p.x, p.y);
        break;
    case ToolScroll:
        ScrollPress(document);
        break;
    case ToolZoom:
        ZoomPress(document, flags, x, y);
        break;
    case ToolPath:
        PathToolPress(document, flags, p.x, p.y);
        break;
    case ToolNode:
        NodeToolPress(document, flags, p.x, p.y);
        break;
    case ToolText:
        TextToolPress(document, p.x, p.y);
        break;
    case ToolRect:
    case ToolEllipse:
        ShapeToolPress(document, p.x, p.y);
        break;
    default:
        break;
    }
}

void OnMouseMove(Document& document, u32 flags, int x, int y) {
    const bool dragging = (document.Tool.ToolState & DragActive) != 0;
    const ToolPoint at =
        SnapToolPoint(document, flags, x, y, dragging ? SnapMoment::Drag : SnapMoment::Hover);
    const Point p = at.point;
    // From here on x and y are the snapped pixel, matching p. The select and node tools get moves
    // without a drag too; scroll, path and shape tools only during one.
    x = at.pixel.x;
    y = at.pixel.y;
    ShowPointCoordinates(p.x, p.y);
    ShowMmCoordinates(p.x, p.y);
    switch (CurrentTool(document)) {
    case ToolSelect:
        SelectToolMove(document, flags, x, y, p.x, p.y);
        break;
    case ToolScroll:
        if (dragging)
            ScrollMove(document, x, y);
        break;
    case ToolPath:
        if (dragging)
            PathToolMove(document, flags, x, y, p.x, p.y);
        break;
    case ToolNode:
        NodeToolMove(document, x, y, p.x, p.y);
        break;
    case ToolRect:
    case ToolEllipse:
        if (dragging)
            ShapeToolMove(document, flags, x, y, p.x, p.y);
        break;
    default:
        break;
    }
}

void OnLButtonUp(Document& document, u32 flags, int x, int y) {
    ToolFields& tool = document.Tool;
    // Tools that leave DragActive unset at the press, such as zoom and text, need no release and
    // stop here.
    if (!(tool.ToolState & DragActive))
        return;
    const ToolPoint at = SnapToolPoint(document, flags, x, y, SnapMoment::Release);
    const Point p = at.point;
    x = at.pixel.x;
    y = at.pixel.y;
    ReleaseMouse(document);
    // Only this bit is cleared before the tool's release runs; RubberBand and MovingFlag are still
    // there for it to read. The scroll tool needs no more than this and the freed mouse.
    tool.ToolState &= ~DragActive;
    switch (CurrentTool(document)) {
    case ToolSelect:
        SelectToolRelease(document, flags, x, y, p.x, p.y);
        break;
    case ToolPath:
        PathToolRelease(document);
        break;
    case ToolNode:
        NodeToolRelease(document);
        break;
    case ToolRect:
    case ToolEllipse:
        ShapeToolRelease(document);
        break;
    default:
        break;
    }
}

} // namespace velmar
