// The grid lines of the visible part of the page, drawn as one overlay path.
#include "app/canvas/GridOverlay.h"

#include "app/DrawingAids.h"
#include "app/canvas/View.h"
#include "core/Units.h"
#include "draw/DrawObject.h"
#include "model/PathObject.h"

#include <algorithm>

namespace velmar {

namespace {

// Maps the canvas corners back into document space, fills one path, kept between paints, with the
// grid lines of that area, and strokes it through the view matrix.
constexpr u32 kGridGrey = 0xD7D7D7; // RGB(215, 215, 215)

PathObject& GridPath() {
    static PathObject path = [] {
        PathObject grid;
        grid.SetStroke(true);
        grid.SetStrokeColor(kGridGrey);
        grid.SetPenWidth(0.0001);
        grid.SetFill(false);
        return grid;
    }();
    return path;
}

} // namespace

void DrawGrid(Document& document, platform::DeviceContext& dc, int width, int height) {
    const GridOptions& grid = TheDrawingAids().grid;
    if (!grid.shown || width <= 0 || height <= 0)
        return;
    const double step =
        ShownGridStep(grid.spacing * PointsPerMillimetre, PixelsPerPoint * document.View.ZoomFactor);
    const Point a = PixelToDocument(document, 0, 0), b = PixelToDocument(document, width, height);
    PathObject& path = GridPath();
    // The path outlives the call, so the lines of the previous paint have to go first; its stroke
    // settings stay.
    path.ClearNodes();
    // Rect order is left, top, right, bottom with top as the larger y; pixel row 0 is the upper
    // edge, hence max for top.
    AppendGridLines(path, grid.kind, step,
                    {std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)});
    DrawPath(path, dc, document.View.ViewMatrix, 0, PixelsPerPoint * document.View.ZoomFactor);
}

} // namespace velmar
