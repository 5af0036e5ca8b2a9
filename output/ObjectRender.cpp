// Metafile drawing dispatched on the kind of the object.
#include "output/ObjectRender.h"

#include "model/Group.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

void Render(GraphicObject& object, platform::DeviceContext& dc, Matrix m) {
    Visit(
        object, [&](PathObject& path) { RenderPath(path, dc, m); },
        [&](TextObject& text) { RenderText(text, dc, m); }, [](Hotspot&) {},
        [&](Group& group) { RenderGroup(group, dc, m); });
}

} // namespace velmar
