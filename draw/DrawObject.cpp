// Drawing dispatched on the kind of the object.
#include "draw/DrawObject.h"

#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/PathObject.h"
#include "text/TextObject.h"

namespace velmar {

void DrawObject(GraphicObject& object, platform::DeviceContext& dc, Matrix view, u32 drawFlags) {
    switch (object.GetKind()) {
    case KindPath:
        DrawPath(static_cast<PathObject&>(object), dc, view, drawFlags);
        break;
    case KindText:
        DrawText(static_cast<TextObject&>(object), dc, view, drawFlags);
        break;
    case KindHotspot:
        DrawHotspot(static_cast<Hotspot&>(object), dc, view);
        break;
    case KindGroup:
    case KindLayer:
    case KindDocument:
        DrawGroup(static_cast<Group&>(object), dc, view, drawFlags);
        break;
    default:
        break;
    }
}

} // namespace velmar
