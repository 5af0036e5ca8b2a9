// Painting the objects of a repaint onto an exact raster target in row bands on the worker pool:
// each band leaves out the objects hidden there and draws the rest clipped to its rows, so the
// bands can be painted at the same time.
#pragma once

#include "core/Matrix.h"
#include "raster/PixelBox.h"
#include "raster/RasterTarget.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace velmar {
class GraphicObject;
}

namespace velmar::raster {

// Draws objects[index] onto a band's device; fill, when given, holds the spans of a path's fill
// that the hidden-object pass found, to be filled instead of tracing.
using DrawOnBand =
    std::function<void(platform::DeviceContext& band, std::size_t index, const KnownFill* fill)>;

// objects: drawable objects in painting order, drawn with view and pens penScale pixels per
// point wide onto dc, whose target has exact fills (fills: paths fill, which concept display does
// not). Returns the union of the objects' pixel boxes (not known when one is not; empty for no
// objects).
PixelBox PaintInBands(const std::vector<GraphicObject*>& objects, platform::DeviceContext& dc,
                      RasterTarget& target, Matrix view, bool fills, double penScale, const DrawOnBand& draw);

// The rows of a band.
struct BandRows {
    int top = 0, bottom = 0;
};

// At most count bands of at least minimumRows rows over the rows [top, bottom) with about the
// same work each, by the boxes of the objects on a raster width pixels wide; fewer than two when
// the rows do not split.
std::vector<BandRows> SplitIntoBands(const std::vector<PixelBox>& boxes, int width, int top, int bottom,
                                     int count, int minimumRows);

} // namespace velmar::raster
