// SVG elements dispatched on the kind of the object.
#include "output/ObjectSvg.h"

#include "model/Group.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

void WriteSvg(GraphicObject& object, String& out, Matrix m, int indent) {
    Visit(
        object, [&](PathObject& path) { WritePathSvg(path, out, m, indent); },
        [&](TextObject& text) { WriteTextSvg(text, out, m, indent); }, [](Hotspot&) {},
        [&](Group& group) { WriteGroupSvg(group, out, m, indent); });
}

} // namespace velmar
