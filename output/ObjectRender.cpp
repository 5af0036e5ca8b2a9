// Metafile drawing dispatched on the kind of the object.
#include "output/ObjectRender.h"

#include "model/Group.h"
#include "model/PathObject.h"
#include "text/TextObject.h"

namespace velmar {

void Render(GraphicObject& object, platform::DeviceContext& dc, Matrix m) {
    switch (object.GetKind()) {
    case KindPath:
        RenderPath(static_cast<PathObject&>(object), dc, m);
        break;
    case KindText:
        RenderText(static_cast<TextObject&>(object), dc, m);
        break;
    case KindGroup:
    case KindLayer:
    case KindDocument:
        RenderGroup(static_cast<Group&>(object), dc, m);
        break;
    default:
        break;
    }
}

} // namespace velmar
