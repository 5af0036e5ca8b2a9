// Objects drawn as feedback on a layer of their own, in row bands on several threads when the
// layer is an exact raster and there are many of them.
#pragma once

#include "core/Matrix.h"
#include "core/PointerArray.h"

namespace velmar {

namespace platform {
class DeviceContext;
}

// Draws every listed object through view with drawFlags; penScale is pixels per point of pen.
// The order among the objects is not kept, so this suits layers where only the painted pixels
// count, not their colours.
void DrawObjectsOnLayer(const PointerArray& objects, platform::DeviceContext& dc, Matrix view, u32 drawFlags,
                        double penScale);

} // namespace velmar
