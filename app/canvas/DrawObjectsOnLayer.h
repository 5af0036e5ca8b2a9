// Objects drawn as feedback on a layer of their own, in row bands on several threads when the
// layer is an exact raster and there are many of them.
#pragma once

#include "core/Matrix.h"
#include "core/PointerArray.h"

namespace velmar {

namespace platform {
class DeviceContext;
}

// Draws every listed object through view with drawFlags (0 or DrawConcept); penScale is pixels
// per point of pen.
void DrawObjectsOnLayer(const PointerArray& objects, platform::DeviceContext& dc, Matrix view, u32 drawFlags,
                        double penScale);

} // namespace velmar
