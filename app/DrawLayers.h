// The layers of a drawing as their Draw paints them, on an exact raster without the paths that
// are hidden anyway, in row bands on several threads.
#pragma once

#include "core/Matrix.h"
#include "core/Types.h"

namespace velmar {

class Document;

namespace platform {
class DeviceContext;
}

void DrawLayers(Document& document, platform::DeviceContext& dc, Matrix view, u32 drawFlags);

} // namespace velmar
