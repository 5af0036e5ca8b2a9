// Drawing dispatched on the kind of the object.
#include "draw/DrawObject.h"

#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

// Visit picks the one handler that fits the kind. DrawGroup calls back here for each child, so a
// whole tree is drawn with the same view and flags. Hotspots take neither flags nor pen scale.
void DrawObject(GraphicObject& object, platform::DeviceContext& dc, Matrix view, u32 drawFlags,
                double penScale) {
    Visit(
        object, [&](PathObject& path) { DrawPath(path, dc, view, drawFlags, penScale); },
        [&](TextObject& text) { DrawText(text, dc, view, drawFlags, penScale); },
        [&](Hotspot& hotspot) { DrawHotspot(hotspot, dc, view); },
        [&](Group& group) { DrawGroup(group, dc, view, drawFlags, penScale); });
}

} // namespace velmar
