// SVG elements dispatched on the kind of the object.
#include "output/SvgWriter.h"

#include "model/Group.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

void SvgWriter::Write(GraphicObject& object, Matrix m, int indent) {
    Visit(
        object, [&](PathObject& path) { WritePath(path, m, indent); },
        [&](TextObject& text) { WriteText(text, m, indent); }, [](Hotspot&) {},
        [&](Group& group) { WriteGroup(group, m, indent); });
}

} // namespace velmar
