// SVG elements dispatched on the kind of the object.
#include "output/ObjectSvg.h"

#include "model/Group.h"
#include "model/PathObject.h"
#include "text/TextObject.h"

namespace velmar {

void WriteSvg(GraphicObject& object, String& out, Matrix m, int indent) {
    switch (object.GetKind()) {
    case KindPath:
        WritePathSvg(static_cast<PathObject&>(object), out, m, indent);
        break;
    case KindText:
        WriteTextSvg(static_cast<TextObject&>(object), out, m, indent);
        break;
    case KindGroup:
    case KindLayer:
    case KindDocument:
        WriteGroupSvg(static_cast<Group&>(object), out, m, indent);
        break;
    default:
        break;
    }
}

} // namespace velmar
