// A scrollbar's value is the negated translation of the view: the view's left (top) edge in
// pixels of the drawing at the current zoom.
#include "app/canvas/ViewExtent.h"

#include "app/Editor.h"
#include "app/Palette.h"
#include "app/canvas/View.h"
#include "core/Pixel.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "platform/CanvasWindow.h"
#include "text/TextObject.h"

#include <algorithm>
#include <cmath>

namespace velmar {

namespace {

constexpr Rect kPage{0, 842, 595, 0};
constexpr double kZoomSteps[] = {0.1, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 5, 7, 10, 20, 40, 60};
constexpr int kFitMargin = 20;

int Clamp(double v) {
    return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

ScrollBarState Bar(double low, double high, int page, double translation) {
    ScrollBarState bar;
    bar.page = std::max(page, 1);
    bar.value = Clamp(std::floor(-translation + 0.5));
    bar.minimum = std::min(Clamp(std::floor(low)) - kScrollMargin, bar.value);
    bar.maximum = std::max(Clamp(std::ceil(high)) + kScrollMargin - page, bar.value);
    bar.maximum = std::max(bar.maximum, bar.minimum);
    return bar;
}

} // namespace

namespace {

// A point beyond kFarthestCoordinate would make the page and the rest of the drawing vanish in
// the extent: it is left out, as one that is not finite.
bool Near(double x, double y) {
    return std::abs(x) <= kFarthestCoordinate && std::abs(y) <= kFarthestCoordinate;
}

void IncludePoints(const PointArray& points, Rect& extent) {
    for (const Point& p : points)
        if (Near(p.x, p.y))
            extent.Include(p.x, p.y);
}

// The nodes and control points of what a visible object draws (curves stay within them).
void IncludeObject(const GraphicObject& object, Rect& extent) {
    if (object.IsHidden())
        return;
    Visit(
        object, [&](const PathObject& path) { IncludePoints(path.Points(), extent); },
        [&](const TextObject& text) {
            text.WithPlacedOutline(
                [&](const PathObject& outline) { IncludePoints(outline.Points(), extent); });
        },
        [&](const Hotspot& hotspot) {
            const Rect& area = hotspot.GetArea();
            if (Near(area.left, area.top) && Near(area.right, area.bottom)) {
                extent.Include(area.left, area.top);
                extent.Include(area.right, area.bottom);
            }
        },
        [&](const Group& group) {
            for (const GraphicObject* child : group.Children())
                IncludeObject(*child, extent);
        });
}

} // namespace

PaintedDrawing& LastPaintedDrawing() {
    static PaintedDrawing painted;
    return painted;
}

Rect DrawingExtent(const Document& document) {
    Rect extent = kPage;
    IncludeObject(document, extent);
    return ClampedExtent(extent);
}

ScrollBars ComputeScrollBars(Document& document, int canvasWidth, int canvasHeight) {
    const Matrix& view = document.View.ViewMatrix;
    // Pixels relative to the document origin: x = m11·X, y = m22·Y (m22 is negative).
    double x1 = view.m11 * kPage.left, x2 = view.m11 * kPage.right;
    double y1 = view.m22 * kPage.top, y2 = view.m22 * kPage.bottom;
    const PaintedDrawing& painted = LastPaintedDrawing();
    if (painted.document == &document && painted.view == view && painted.box.known) {
        if (!painted.box.Empty()) {
            x1 = std::min(x1, painted.box.left - view.dx), x2 = std::max(x2, painted.box.right + 1 - view.dx);
            y1 = std::min(y1, painted.box.top - view.dy), y2 = std::max(y2, painted.box.bottom + 1 - view.dy);
        }
    } else {
        const Rect extent = DrawingExtent(document);
        x1 = view.m11 * extent.left, x2 = view.m11 * extent.right;
        y1 = view.m22 * extent.top, y2 = view.m22 * extent.bottom;
    }
    return {Bar(std::min(x1, x2), std::max(x1, x2), canvasWidth, view.dx),
            Bar(std::min(y1, y2), std::max(y1, y2), canvasHeight, view.dy)};
}

void ScrollViewTo(Document& document, bool horizontal, int value) {
    Matrix& view = document.View.ViewMatrix;
    (horizontal ? view.dx : view.dy) = -static_cast<double>(value);
    UpdateInverseView(document);
}

void FitPageToCanvas(Document& document) {
    platform::CanvasWindow* canvas = WindowsOf(document).Canvas;
    const int cw = canvas ? canvas->ClientWidth() : 0, ch = canvas ? canvas->ClientHeight() : 0;
    const Rect extent = DrawingExtent(document);
    const double width = std::max(extent.right - extent.left, 1e-9) * PixelsPerPoint;
    const double height = std::max(extent.top - extent.bottom, 1e-9) * PixelsPerPoint;
    const double fit = std::min((cw - 2 * kFitMargin) / width, (ch - 2 * kFitMargin) / height);
    // The largest zoom that fits, within the zoom table's range; a table step would leave up to
    // half the canvas empty.
    const double zoom = std::clamp(fit, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
    DocumentView& view = document.View;
    view.ZoomFactor = zoom;
    view.ViewMatrix = Matrix::Identity();
    view.ViewMatrix.PreScale(PixelsPerPoint * zoom, -PixelsPerPoint * zoom);
    const Point centre = extent.Centre();
    double cx = centre.x, cy = centre.y;
    view.ViewMatrix.Apply(cx, cy);
    view.ViewMatrix.dx = ToPixel(cw / 2 - cx);
    view.ViewMatrix.dy = ToPixel(ch / 2 - cy);
    UpdateInverseView(document);
    ShowZoomField();
}

} // namespace velmar
