// The listed objects go through the same banded drawing as the canvas layers.
#include "app/canvas/DrawObjectsOnLayer.h"

#include "app/canvas/DrawLayers.h"

#include <vector>

namespace velmar {

void DrawObjectsOnLayer(const PointerArray& objects, platform::DeviceContext& dc, Matrix view, u32 drawFlags,
                        double penScale) {
    std::vector<GraphicObject*> drawable;
    drawable.reserve(objects.Count());
    for (GraphicObject* object : objects)
        CollectDrawable(*object, drawable);
    DrawObjects(drawable, dc, view, drawFlags, penScale);
}

} // namespace velmar
