// Native records dispatched on the kind of the object.
#include "nativeformat/ObjectNative.h"

#include "model/Document.h"
#include "model/Hotspot.h"
#include "model/PathObject.h"
#include "text/TextObject.h"

namespace velmar {

void WriteNative(GraphicObject& object, String& out, bool resetState) {
    switch (object.GetKind()) {
    case KindPath:
        WritePathNative(static_cast<PathObject&>(object), out, resetState);
        break;
    case KindText:
        WriteTextNative(static_cast<TextObject&>(object), out, resetState);
        break;
    case KindHotspot:
        WriteHotspotNative(static_cast<Hotspot&>(object), out, resetState);
        break;
    case KindGroup:
    case KindLayer:
        WriteGroupNative(static_cast<Group&>(object), out, resetState);
        break;
    case KindDocument:
        WriteDocumentNative(static_cast<Document&>(object), out, resetState);
        break;
    default:
        break;
    }
}

} // namespace velmar
