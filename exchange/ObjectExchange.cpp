// Exchange lines dispatched on the kind of the object.
#include "exchange/ObjectExchange.h"

#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/PathObject.h"
#include "text/TextObject.h"

namespace velmar {

void WriteExchange(GraphicObject& object, String& out, Matrix m) {
    switch (object.GetKind()) {
    case KindPath:
        WritePathExchange(static_cast<PathObject&>(object), out, m);
        break;
    case KindText:
        WriteTextExchange(static_cast<TextObject&>(object), out, m);
        break;
    case KindHotspot:
        WriteHotspotExchange(static_cast<Hotspot&>(object), out, m);
        break;
    case KindGroup:
    case KindLayer:
    case KindDocument:
        WriteGroupExchange(static_cast<Group&>(object), out, m);
        break;
    default:
        break;
    }
}

void ReadExchange(GraphicObject& object, const String& line, Matrix m) {
    switch (object.GetKind()) {
    case KindPath:
        ReadPathExchange(static_cast<PathObject&>(object), line, m);
        break;
    case KindText:
        ReadTextExchange(static_cast<TextObject&>(object), line, m);
        break;
    case KindHotspot:
        ReadHotspotExchange(static_cast<Hotspot&>(object), line, m);
        break;
    case KindGroup:
    case KindLayer:
    case KindDocument:
        ReadGroupExchange(static_cast<Group&>(object), line, m);
        break;
    default:
        break;
    }
}

} // namespace velmar
