// The screen drawing of the objects of a drawing through the view matrix; drawFlags are the
// DrawFlags bits, penScale the pixels per point of the pen widths (PixelsPerPoint × the view's zoom).
#pragma once

#include "core/Matrix.h"
#include "core/Types.h"

namespace velmar {

namespace platform {
class DeviceContext;
}
namespace raster {
struct KnownFill;
}

class GraphicObject;
class Group;
class Hotspot;
class PathObject;
class TextObject;

// Draws object by its kind; an object of no drawable kind draws nothing.
void DrawObject(GraphicObject& object, platform::DeviceContext& dc, Matrix view, u32 drawFlags,
                double penScale);

// Fill, own stroke and the blue selection hairline; with DrawNodes only the node overlay.
// knownFill: the spans of the fill that the hidden-object pass found for the device's raster
// target, filled there instead of tracing the whole fill.
// A path outside a drawing strokes one pixel wide.
void DrawPath(PathObject& path, platform::DeviceContext& dc, Matrix view, u32 drawFlags, double penScale,
              const raster::KnownFill* knownFill = nullptr);
void DrawText(TextObject& text, platform::DeviceContext& dc, Matrix view, u32 drawFlags, double penScale);
// Every child, first to last, unless the container is hidden (also layers and the document).
void DrawGroup(Group& group, platform::DeviceContext& dc, Matrix view, u32 drawFlags, double penScale);
void DrawHotspot(Hotspot& hotspot, platform::DeviceContext& dc, Matrix view);

} // namespace velmar
