// The device pixels an object's screen drawing can touch: its mapped nodes widened by its pen.
#pragma once

#include "core/Matrix.h"

namespace velmar {
class GraphicObject;
}

namespace velmar::raster {

struct PixelBox {
    int left = 0, top = 0, right = -1, bottom = -1; // inclusive; empty when left > right
    bool known = false;                             // false: the object may paint anywhere
    bool Empty() const { return left > right || top > bottom; }
};

// Paths, texts (with their outline up to date) and hotspots of a document whose pens are
// penScale pixels per point wide; any other object is not known.
PixelBox MeasurePixelBox(const GraphicObject& object, Matrix view, double penScale);

} // namespace velmar::raster
