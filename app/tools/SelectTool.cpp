// Select tool press, move and release; drag preview.
#include "app/tools/SelectTool.h"

#include "app/Editor.h"
#include "app/WindowEvents.h"
#include "app/canvas/DrawObjectsOnLayer.h"
#include "app/canvas/View.h"
#include "app/tools/CanvasCursor.h"
#include "app/tools/HandleDrag.h"
#include "app/tools/SelectionHandles.h"
#include "app/tools/SmoothDrag.h"
#include "app/tools/Tools.h"
#include "app/tools/XorFeedback.h"
#include "draw/DrawFlags.h"
#include "draw/Marks.h"
#include "editing/ClickSelect.h"
#include "editing/InsideHit.h"
#include "editing/SelectionBox.h"
#include "model/Document.h"
#include "model/Selection.h"
#include "platform/CanvasWindow.h"
#include "platform/DeviceContext.h"
#include "platform/StatusHooks.h"
#include "transforms/TransformSelection.h"

namespace velmar {

namespace {

// Selects objects by click or rubber band and drags the selection by its handles or its body. A
// press chooses the gesture and records it in the tool's state; moves only update feedback, and
// the release applies the result once. LastMousePixel stays at the press pixel throughout, while
// AnchorPoint is the moving corner of a rubber band but the fixed press point of a handle drag.
// Handles, bands and outline previews are inverted, so each must be erased with the same geometry
// it was drawn with before that geometry is overwritten.
constexpr double kSelectTolerance = 2.0;

platform::CursorId HandleCursor(u32 handle) {
    switch (handle) {
    case HandleTopLeft:
    case HandleBottomRight:
        return platform::CursorId::SizeNwSe;
    case HandleTop:
    case HandleBottom:
        return platform::CursorId::SizeNs;
    case HandleTopRight:
    case HandleBottomLeft:
        return platform::CursorId::SizeNeSw;
    case HandleLeft:
    case HandleRight:
        return platform::CursorId::SizeWe;
    case HandleCentre:
        return platform::CursorId::MoveAll;
    default:
        return platform::CursorId::Arrow;
    }
}

void InvertHandles(Document& document, const Rect& box) {
    if (!WindowsOf(document).Canvas)
        return;
    auto dc = WindowsOf(document).Canvas->OpenDeviceContext();
    DrawSelectionHandles(document, *dc, box);
}

// The transform is worked out from the press to (x, y) each time, not added up over the moves, so
// steps in between leave no error in it.
HandleDragResult CurrentDrag(Document& document, double x, double y) {
    const ToolFields& tool = document.Tool;
    const Point press = PixelToDocument(document, tool.LastMousePixel.x, tool.LastMousePixel.y);
    return DragHandle(tool.HandleInUse, tool.SelectionBox, {x, y}, tool.AnchorPoint, press);
}

// On an inverting layer, so that a large selection is drawn in bands at the speed of painting.
void DrawSelectionInverted(Document& document) {
    if (!WindowsOf(document).Canvas)
        return;
    auto layer = WindowsOf(document).Canvas->OpenInvertingLayer();
    DrawObjectsOnLayer(document.Selection, *layer, document.View.DragMatrix, DrawConcept,
                       PixelsPerPoint * document.View.ZoomFactor);
}

} // namespace

void DrawDragPreview(Document& document, Matrix matrix) {
    // The parameter is a copy, so the caller's matrix stays in document coordinates while
    // DragMatrix leads straight to pixels.
    matrix.Multiply(document.View.ViewMatrix);
    document.View.DragMatrix = matrix;
    DrawSelectionInverted(document);
}

void EraseDragPreview(Document& document) {
    // The identity, set by StartMoveDrag, stands for no preview drawn yet. DragMatrix is not reset
    // here, so a second call without a new preview would invert the pixels back into view.
    if (document.View.DragMatrix == Matrix::Identity() || !WindowsOf(document).Canvas)
        return;
    // The layer of the preview still holds its pixels: inverting them again removes it.
    WindowsOf(document).Canvas->InvertLastLayerAgain();
}

namespace {

// The centre-handle drag: moves the selection by the pointer's way from the press.
void StartMoveDrag(Document& document, u32 handle, double x, double y) {
    ToolFields& tool = document.Tool;
    tool.HandleInUse = handle;
    if (WindowsOf(document).Canvas)
        WindowsOf(document).Canvas->CaptureMouse();
    tool.ToolState |= DragActive | MovingFlag;
    tool.AnchorPoint = {x, y};
    // The handles on the canvas are at SelectionBox when a drag starts, and the first move erases
    // them at WorkingBox. SelectionBox must therefore be up to date before this call.
    tool.WorkingBox = tool.SelectionBox;
    document.View.DragMatrix = Matrix::Identity();
}

} // namespace

GraphicObject* ObjectUnder(Document& document, double x, double y) {
    if (GraphicObject* hit = document.HitTest(x, y, kSelectTolerance))
        return hit;
    return HitTestInside(document, x, y);
}

void SelectToolPress(Document& document, u32 flags, double x, double y) {
    ToolFields& tool = document.Tool;
    tool.PressedObject = nullptr;
    // Handles are tested before objects, so a handle lying over an object wins.
    if (const u32 handle = SelectionHitHandle(document, x, y)) {
        StartMoveDrag(document, handle, x, y);
        return;
    }
    if (GraphicObject* hit = ObjectUnder(document, x, y)) {
        // Pressing a selected object without a modifier grabs the whole selection by its body;
        // a release without moving is then an ordinary click.
        if (!(flags & (kMouseShift | kMouseCtrl)) && hit->IsSelected() && UpdateSelectionBox(document) > 0) {
            StartMoveDrag(document, HandleCentre, x, y);
            tool.PressedObject = hit;
            return;
        }
        const bool ctrlOnly = (flags & kMouseCtrl) && !(flags & kMouseShift);
        const bool unchanged = ctrlOnly && document.Selection.Count() > 0;
        // Read before ClickSelect can change it. PressedObject stays null on this way, so the
        // release does not click the same object a second time.
        const bool wasSelected = hit->IsSelected();
        ClickSelect(document, hit, flags);
        if (!unchanged)
            InvalidateCanvas(true);
        // The object the press selected is grabbed at once, with the selection it joined.
        if (!wasSelected && hit->IsSelected() && UpdateSelectionBox(document) > 0)
            StartMoveDrag(document, HandleCentre, x, y);
        return;
    }
    // With Shift or Ctrl held, a press on empty canvas keeps the selection for the rubber band to
    // work on.
    if (!(flags & (kMouseShift | kMouseCtrl)) && document.Selection.Count() > 0) {
        Deselect(document, nullptr);
        InvalidateCanvas(true);
    }
    tool.AnchorPoint = {x, y};
    tool.ToolState |= DragActive | RubberBand;
    if (WindowsOf(document).Canvas)
        WindowsOf(document).Canvas->CaptureMouse();
}

void SelectToolMove(Document& document, u32, int px, int py, double x, double y) {
    ToolFields& tool = document.Tool;
    platform::CanvasWindow* canvas = WindowsOf(document).Canvas;
    if (!(tool.ToolState & DragActive)) {
        const u32 handle = document.Selection.Count() > 0 ? SelectionHitHandle(document, x, y) : 0;
        SetCanvasCursor(document, HandleCursor(handle));
        return;
    }
    if (tool.ToolState & RubberBand) {
        // The first rectangle repeats the one of the last move and so erases it; AnchorPoint then
        // remembers the new corner for the next move.
        const PixelPoint anchor = DocumentToPixel(document, tool.AnchorPoint);
        XorRect(canvas, tool.LastMousePixel.x, tool.LastMousePixel.y, anchor.x, anchor.y);
        XorRect(canvas, tool.LastMousePixel.x, tool.LastMousePixel.y, px, py);
        tool.AnchorPoint = {x, y};
        return;
    }
    if (tool.HandleInUse == 0)
        return;
    const HandleDragResult drag = CurrentDrag(document, x, y);
    if (SmoothDragWanted(document)) {
        Matrix toPixels = drag.transform;
        toPixels.Multiply(document.View.ViewMatrix);
        // A step that returns false falls through to the outline preview below.
        if (DrawSmoothDragStep(document, toPixels)) {
            tool.WorkingBox = drag.workingBox;
            InvertHandles(document, tool.WorkingBox);
            SetCanvasCursor(document, HandleCursor(tool.HandleInUse));
            return;
        }
    }
    // From smooth feedback to outlines: the clean backdrop with the handles where they were.
    if (LeaveSmoothDrag(document)) {
        // The identity keeps EraseDragPreview from inverting an old outline onto the clean
        // backdrop. The handles are drawn here because the next call inverts them away again.
        document.View.DragMatrix = Matrix::Identity();
        InvertHandles(document, tool.WorkingBox);
    }
    // The old handles have to go before WorkingBox takes the new box, or they would stay on the
    // canvas.
    InvertHandles(document, tool.WorkingBox);
    tool.WorkingBox = drag.workingBox;
    EraseDragPreview(document);
    DrawDragPreview(document, drag.transform);
    InvertHandles(document, tool.WorkingBox);
    SetCanvasCursor(document, HandleCursor(tool.HandleInUse));
}

void SelectToolRelease(Document& document, u32 flags, int px, int py, double x, double y) {
    ToolFields& tool = document.Tool;
    bool repaint = true;
    if (tool.ToolState & RubberBand) {
        const PixelPoint anchor = DocumentToPixel(document, tool.AnchorPoint);
        XorRect(WindowsOf(document).Canvas, tool.LastMousePixel.x, tool.LastMousePixel.y, anchor.x, anchor.y);
        // A band without width or height needs no repaint: from (100, 50) to (100, 80) the x
        // values are equal, so repaint is false.
        repaint = anchor.x != tool.LastMousePixel.x && anchor.y != tool.LastMousePixel.y;
        RubberBandSelect(document, document.View.InverseViewMatrix, tool.LastMousePixel, anchor, flags);
    } else if (tool.PressedObject && px == tool.LastMousePixel.x && py == tool.LastMousePixel.y &&
               document.Selection.IndexOf(tool.PressedObject) >= 0) {
        ClickSelect(document, tool.PressedObject, flags);
    } else if (tool.ToolState & MovingFlag) {
        // The objects are transformed here, in one go for the whole drag.
        TransformSelection(document, CurrentDrag(document, x, y).transform);
        platform::CurrentStatusHooks().RefreshPropertiesPanel(document);
    }
    tool.PressedObject = nullptr;
    tool.ToolState &= ~(RubberBand | MovingFlag);
    if (repaint)
        InvalidateCanvas(true);
}

} // namespace velmar
