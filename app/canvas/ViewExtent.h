// The extent of the drawing as the view sees it: the page and every object, for the scrollbars
// and for fitting the page to the canvas.
#pragma once

#include "core/Matrix.h"
#include "core/Rect.h"
#include "raster/PixelBox.h"

namespace velmar {

class Document;

// The A4 page of the canvas frame united with the nodes and control points of every visible
// object: a box around the drawing, cheap enough to measure at every repaint. Points beyond
// kFarthestCoordinate are left out.
Rect DrawingExtent(const Document& document);

// What the last paint of a canvas drew: the document, its view and the pixel box of its objects
// (from the drawing itself, so that the scrollbars need not walk a large drawing again).
struct PaintedDrawing {
    const Document* document = nullptr;
    Matrix view;
    raster::PixelBox box;
};
PaintedDrawing& LastPaintedDrawing();

// A scrollbar over the drawing's extent with a margin: positions [minimum, maximum], the visible
// part as page; value is where the view is, the range widened to hold it.
struct ScrollBarState {
    int minimum = 0, maximum = 0, page = 0, value = 0;
};
struct ScrollBars {
    ScrollBarState horizontal, vertical;
};
// The margin around the extent, in pixels.
constexpr int kScrollMargin = 100;
ScrollBars ComputeScrollBars(Document& document, int canvasWidth, int canvasHeight);

// Moves the view so that the horizontal (or vertical) scrollbar stands at value. Callers repaint.
void ScrollViewTo(Document& document, bool horizontal, int value);

// The largest zoom of the zoom table at which the extent fits the canvas (with a small margin,
// the smallest step when nothing fits), the extent centred. Callers repaint.
void FitPageToCanvas(Document& document);

} // namespace velmar
