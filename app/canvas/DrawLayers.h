// The layers of a drawing as their Draw paints them, on an exact raster without the paths that
// are hidden anyway, in row bands on several threads.
#pragma once

#include "core/Matrix.h"
#include "core/Types.h"
#include "raster/PixelBox.h"

#include <vector>

namespace velmar {

class Document;
class GraphicObject;

namespace platform {
class DeviceContext;
}

// drawn, when given, receives the union of the pixel boxes of what was drawn (not known when the
// device is no exact raster or an object lies beyond its range; empty for an empty drawing).
void DrawLayers(Document& document, platform::DeviceContext& dc, Matrix view, u32 drawFlags,
                raster::PixelBox* drawn = nullptr);
// The same without the selected objects: the drawing behind a drag's feedback.
void DrawLayersWithoutSelection(Document& document, platform::DeviceContext& dc, Matrix view, u32 drawFlags);

// The drawable objects of object in painting order: groups opened up, hidden ones left out. Texts
// bring their glyph outlines up to date, since drawing must only read the objects.
void CollectDrawable(GraphicObject& object, std::vector<GraphicObject*>& out);
// The same for the selection, in its order.
std::vector<GraphicObject*> CollectSelection(Document& document);

// Draws collected objects in order with drawFlags (0 or DrawConcept) as their Draw does; pens are
// penScale pixels per point wide.
void DrawObjects(const std::vector<GraphicObject*>& objects, platform::DeviceContext& dc, Matrix view,
                 u32 drawFlags, double penScale, raster::PixelBox* drawn = nullptr);

} // namespace velmar
