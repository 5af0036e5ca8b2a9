// The view of the canvas: document points (y up) to pixels (y down), zoom and repaint requests.
#pragma once

#include "core/Pixel.h"
#include "core/Point.h"
#include "model/Document.h"

namespace velmar {

// A document point through ViewMatrix, as whole pixels.
PixelPoint DocumentToPixel(const Document& document, Point p);
// A pixel through InverseViewMatrix.
Point PixelToDocument(const Document& document, int x, int y);

// Recomputes InverseViewMatrix after ViewMatrix changed.
void UpdateInverseView(Document& document);

// Asks the document's canvas for a repaint of everything; nothing without a canvas.
void InvalidateCanvas(bool erase);

// Sets the zoom and moves the document point under pixel (px, py) (both 0: the canvas centre)
// to the centre of the canvas; shows the zoom in the palette. Callers repaint.
void SetZoom(Document& document, double zoom, int px, int py);

// The zoom as the whole percentage the palette and the zoom tool compare.
int ZoomPercent(const Document& document);

} // namespace velmar
