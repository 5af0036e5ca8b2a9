// View conversions and SetZoom.
#include "app/canvas/View.h"

#include "app/Application.h"
#include "app/Editor.h"
#include "app/Palette.h"
#include "platform/CanvasWindow.h"

namespace velmar {

// Converts between document points and canvas pixels with a matrix and its stored inverse; whoever
// writes ViewMatrix has to call UpdateInverseView before the next PixelToDocument, as SetZoom
// does.
PixelPoint DocumentToPixel(const Document& document, Point p) {
    document.View.ViewMatrix.Apply(p.x, p.y);
    return {ToPixel(p.x), ToPixel(p.y)};
}

Point PixelToDocument(const Document& document, int x, int y) {
    Point p{static_cast<double>(x), static_cast<double>(y)};
    document.View.InverseViewMatrix.Apply(p.x, p.y);
    return p;
}

void UpdateInverseView(Document& document) {
    document.View.InverseViewMatrix.Invert(document.View.ViewMatrix);
}

void InvalidateCanvas(bool erase) {
    if (platform::CanvasWindow* canvas = TheEditor().Windows.Canvas)
        canvas->Invalidate(erase);
}

void SetZoom(Document& document, double zoom, int px, int py) {
    platform::CanvasWindow* canvas = WindowsOf(document).Canvas;
    const int cw = canvas ? canvas->ClientWidth() : 0;
    const int ch = canvas ? canvas->ClientHeight() : 0;
    if (px == 0 && py == 0) {
        px = cw / 2;
        py = ch / 2;
    }
    // This reads the old inverse, so it has to come before the matrix is rebuilt.
    const Point pivot = PixelToDocument(document, px, py);
    DocumentView& view = document.View;
    view.ZoomFactor = zoom;
    view.ViewMatrix = Matrix::Identity();
    view.ViewMatrix.PreScale(PixelsPerPoint * zoom, -PixelsPerPoint * zoom);
    double sx = pivot.x, sy = pivot.y;
    view.ViewMatrix.Apply(sx, sy);
    // The matrix has no translation yet, so sx is the pivot merely scaled: with cw 800 and sx
    // 1000, dx becomes 400 - 1000 = -600, which puts the pivot at pixel 400.
    view.ViewMatrix.dx = ToPixel(cw / 2 - sx);
    view.ViewMatrix.dy = ToPixel(ch / 2 - sy);
    UpdateInverseView(document);
    ShowZoomField();
}

int ZoomPercent(const Document& document) {
    return static_cast<int>(document.View.ZoomFactor * 100 + 0.5);
}

} // namespace velmar
