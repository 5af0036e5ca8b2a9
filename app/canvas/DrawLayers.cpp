// The drawable objects go to the banded painting of the raster library on an exact raster target,
// each through its Draw.
#include "app/canvas/DrawLayers.h"

#include "draw/DrawFlags.h"
#include "draw/DrawObject.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "platform/DeviceContext.h"
#include "raster/Bands.h"
#include "raster/RasterTarget.h"
#include "text/TextObject.h"

#include <vector>

namespace velmar {

// Drawing runs in two steps: the object tree is flattened into a list in painting order, then
// DrawObjects paints that list. Groups are opened recursively and contribute only their children,
// and a hidden group drops everything below it. Texts refresh their outlines while the list is
// built, because the bands painted later on several threads may only read the objects. The list
// holds plain pointers and owns nothing, so the objects must stay alive and unchanged until
// painting is done.
void CollectDrawable(GraphicObject& object, std::vector<GraphicObject*>& out) {
    Group* container = As<Group>(object);
    if (!container) {
        if (TextObject* text = As<TextObject>(object))
            text->UpdateOutline();
        out.push_back(&object);
        return;
    }
    auto& group = *container;
    if (group.IsHidden())
        return;
    // The children lie all over the heap: fetch them a few ahead of their turn.
    constexpr u32 kAhead = 8;
    const auto& children = group.Children();
    for (u32 i = 0; i < children.Count(); ++i) {
        // The check keeps the prefetch inside the list: with 10 children, only the turns of 0 and
        // 1 fetch ahead, namely 8 and 9.
        if (i + kAhead < children.Count())
            __builtin_prefetch(children[i + kAhead]);
        CollectDrawable(*children[i], out);
    }
}

void DrawObjects(const std::vector<GraphicObject*>& objects, platform::DeviceContext& dc, Matrix view,
                 u32 drawFlags, double penScale, raster::PixelBox* drawn) {
    int width = 0, height = 0;
    // Cleared before the path is chosen, so the plain loop below leaves the box empty.
    if (drawn)
        *drawn = {};
    raster::RasterTarget* target = dc.AsRasterTarget();
    // Bands are used only when no flag besides DrawConcept is set and the device is a raster
    // target that reports exact fills. The null test must come before the call on target.
    // Otherwise the objects are drawn one after the other on dc itself.
    if ((drawFlags & ~DrawConcept) != 0 || !target || !target->ExactFills(width, height)) {
        for (GraphicObject* object : objects)
            DrawObject(*object, dc, view, drawFlags, penScale);
        return;
    }
    const raster::PixelBox united = raster::PaintInBands(
        objects, dc, *target, view, drawFlags == 0, penScale,
        [&](platform::DeviceContext& band, std::size_t index, const raster::KnownFill* fill) {
            // Only paths have their fills worked out.
            if (fill)
                DrawPath(static_cast<PathObject&>(*objects[index]), band, view, drawFlags, penScale, fill);
            else
                DrawObject(*objects[index], band, view, drawFlags, penScale);
        });
    if (drawn)
        *drawn = united;
}

namespace {

// A selected object is skipped with all it contains. Only layers are searched for selected
// children; any other unselected object goes whole to CollectDrawable, which does not look at the
// selection.
void CollectUnselected(GraphicObject& object, std::vector<GraphicObject*>& out) {
    if (object.IsSelected())
        return;
    // Layers hold the selected objects; a selected group is left out whole above.
    const Layer* layer = As<Layer>(object);
    if (!layer) {
        CollectDrawable(object, out);
        return;
    }
    // Tested here because this function walks the layer's children itself, so the test in
    // CollectDrawable never sees the layer.
    if (layer->IsHidden())
        return;
    for (u32 i = 0; i < layer->ChildCount(); ++i)
        CollectUnselected(*layer->ChildAt(i), out);
}

} // namespace

std::vector<GraphicObject*> CollectSelection(Document& document) {
    std::vector<GraphicObject*> objects;
    for (GraphicObject* object : document.Selection)
        CollectDrawable(*object, objects);
    return objects;
}

void DrawLayersWithoutSelection(Document& document, platform::DeviceContext& dc, Matrix view, u32 drawFlags) {
    std::vector<GraphicObject*> objects;
    for (u32 i = 0; i < document.ChildCount(); ++i)
        CollectUnselected(*document.ChildAt(i), objects);
    // The pen scale comes from the document's zoom and not from view, so the caller's matrix has
    // to match that zoom or line widths will not fit the shapes. Zoom 2 makes pens twice as wide
    // in pixels as zoom 1.
    DrawObjects(objects, dc, view, drawFlags, PixelsPerPoint * document.View.ZoomFactor);
}

void DrawLayers(Document& document, platform::DeviceContext& dc, Matrix view, u32 drawFlags,
                raster::PixelBox* drawn) {
    std::vector<GraphicObject*> objects;
    for (u32 i = 0; i < document.ChildCount(); ++i)
        CollectDrawable(*document.ChildAt(i), objects);
    DrawObjects(objects, dc, view, drawFlags, PixelsPerPoint * document.View.ZoomFactor, drawn);
}

} // namespace velmar
