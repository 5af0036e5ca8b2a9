// The drawing as a picture shows it: paths filled and stroked with their true pen widths and
// dashes (as the SVG and PDF exports write them, not the screen's whole-pixel pens), texts as
// their glyph outlines, hidden layers and hotspots left out; painted in row bands on all cores.
#pragma once

#include "core/Matrix.h"
#include "core/Types.h"

#include <QImage>
#include <vector>

namespace velmar {
class GraphicObject;
}

namespace velmar::platform {

// How a picture is painted; the drawing's own look comes from its objects.
struct PictureStyle {
    // Pixels per point, to turn pen widths and dash lengths into pixels.
    double pixelsPerPoint = 1;
    // Antialiased, or whole pixels.
    bool smooth = true;
};

// Paints objects (drawable ones in painting order, as CollectDrawable gives them) through view
// onto image (Format_RGB32), over what it holds.
void PaintPicture(const std::vector<GraphicObject*>& objects, QImage& image, Matrix view,
                  const PictureStyle& style);

} // namespace velmar::platform
