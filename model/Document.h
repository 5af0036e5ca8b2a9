// Document: the root of the object tree (its children are layers) and the per-drawing state of
// the program: file name, view, tool state, selection, current style and display options.
#pragma once

#include "core/Matrix.h"
#include "core/Point.h"
#include "core/PointerArray.h"
#include "core/Rect.h"
#include "core/String.h"
#include "core/Style.h"
#include "model/Group.h"
#include "model/History.h"
#include "model/SelectionList.h"

namespace velmar {

class Layer;

// Canvas pixels per document point at zoom factor 1.
constexpr double PixelsPerPoint = 1.763884097222222;

struct PixelPoint {
    i32 x = 0;
    i32 y = 0;
};

// View of the canvas: document point (x, y) lands on ViewMatrix applied to it, in pixels.
struct DocumentView {
    static constexpr double kDefaultZoom = 0.5;

    Matrix ViewMatrix;
    Matrix InverseViewMatrix;
    Matrix DragMatrix;
    double ZoomFactor = kDefaultZoom;

    // Page origin at pixel (100, 800), y up, at the given zoom.
    static DocumentView Initial();
};

// Gesture state of the mouse tools.
struct ToolFields {
    u32 ToolState = 0; // tool number in the low 28 bits, gesture bits above
    u32 SavedTool = 0;
    PixelPoint LastMousePixel;
    Point AnchorPoint;
    Point PressPoint; // the document point of the press of a shape, snapped as the tool took it
    Rect SelectionBox;
    Rect WorkingBox;
    u32 HandleInUse = 0;
    // The selected object a move drag was started on (compared, never followed while unselected).
    GraphicObject* PressedObject = nullptr;
};

// The style and text defaults that the drawing tools give to new objects.
struct CurrentStyle : Style {
    static constexpr double kResetPenWidth = 1.0; // pen width after New

    String Font{"Arial"};
    double TextSize = 12.0;
    u8 Bold = 0;
    u8 Italic = 0;
};

struct DisplayOptions {
    u8 ShowIsoLines = 1;
    u8 ShowCoordinateCross = 0;
    u8 ShowPageFrame = 1;
    // Paths, texts and the page frame drawn antialiased on the canvas; off: whole pixels.
    u8 SmoothDisplay = 1;
};

class Document : public Group {
public:
    Document();
    ~Document() override = default;

    // The layer new objects go into; creates the first layer when there is none. Null only when
    // no layer could be created.
    Layer* CurrentLayer();
    // Names (and hides, with a 'v' in options, and locks, with an 'e') the current layer, or a
    // new one when the current layer already holds objects.
    Layer* NewLayer(const char* name, const char* options);
    // Puts obj into the current layer with a new id and makes it the only selected object; false
    // (obj left to the caller) when no layer could be created or the current layer is locked.
    bool AddObject(GraphicObject* obj);
    // Back to an empty, unnamed drawing (New). Callers set the window title and the tool palette.
    void Reset();
    // Exchanges the layers, the current layer and the id counter with loaded, a drawing read
    // aside so that a read that fails half-way leaves this one as it was. Nothing else moves;
    // nothing is allocated. Both documents must be without selection.
    void SwapDrawing(Document& loaded) noexcept;

    u32 LayerCount() const { return ChildCount(); }
    // The layer at i; null beyond the count or when that child is not a layer.
    Layer* LayerAt(u32 i) const;
    u32 GetCurrentLayerIndex() const { return currentLayer_; }
    void SetCurrentLayerIndex(u32 index) { currentLayer_ = index; }

    // Draws the next id from the counter (the first one handed out is 2).
    u32 NewId() { return ++idCounter_; }
    u32 GetIdCounter() const { return idCounter_; }

    // The steps to take back and redo, and the changed flag.
    History& GetHistory() { return history_; }
    const History& GetHistory() const { return history_; }

    bool IsConceptMode() const { return (GetFlags() & FlagConceptMode) != 0; }
    void SetConceptMode(bool on) { SetFlag(FlagConceptMode, on); }

    ObjectKind Kind() const override { return ObjectKind::Document; }
    u32 SelectInRect(PointerArray& selection, Rect r, u32 mode) override;
    // Starts from the empty-bounds values, so an empty drawing reports those.
    u32 GetBounds(Rect& out, bool withPen) override;
    // The tolerance is in pixels and is divided by the zoom; the first layer that answers wins.
    GraphicObject* HitTest(double x, double y, double tolerance) override;

    String FileName;
    DocumentView View = DocumentView::Initial();
    ToolFields Tool;
    CurrentStyle Style;
    DisplayOptions Display;
    SelectionList Selection; // non-owning, in document order

private:
    static constexpr u32 kNoLayer = 0xFFFFFFFFu;

    // Appends a new empty layer, attached, and makes it current; null when out of memory.
    Layer* AppendLayer();

    u32 currentLayer_ = 0;
    u32 idCounter_ = 1;
    History history_{*this};
};

} // namespace velmar
