// Exchange lines dispatched on the kind of the object.
#include "exchange/ObjectExchange.h"

#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

// Hands an object to the exchange function for its kind, so a caller can write or read it through
// a GraphicObject alone; the matrix goes on unchanged.
void WriteExchange(GraphicObject& object, String& out, Matrix m) {
    Visit(
        object, [&](PathObject& path) { WritePathExchange(path, out, m); },
        [&](TextObject& text) { WriteTextExchange(text, out, m); },
        [&](Hotspot& hotspot) { WriteHotspotExchange(hotspot, out, m); },
        [&](Group& group) { WriteGroupExchange(group, out, m); });
}

// The kind of object picks the reading function and the text is not looked at here, so the caller
// must pass an object that fits it.
void ReadExchange(GraphicObject& object, const String& line, Matrix m) {
    Visit(
        object, [&](PathObject& path) { ReadPathExchange(path, line, m); },
        [&](TextObject& text) { ReadTextExchange(text, line, m); },
        [&](Hotspot& hotspot) { ReadHotspotExchange(hotspot, line, m); },
        [&](Group& group) { ReadGroupExchange(group, line, m); });
}

} // namespace velmar
