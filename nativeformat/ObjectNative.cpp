// Native records dispatched on the kind of the object.
#include "nativeformat/ObjectNative.h"

#include "model/Document.h"
#include "model/Hotspot.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

// Sends an object to the record function for its kind and passes out and resetState through
// unchanged. No attribute state is held here; the called function receives the flag and has to act
// on it.
void WriteNative(GraphicObject& object, String& out, bool resetState) {
    Visit(
        object, [&](PathObject& path) { WritePathNative(path, out, resetState); },
        [&](TextObject& text) { WriteTextNative(text, out, resetState); },
        [&](Hotspot& hotspot) { WriteHotspotNative(hotspot, out, resetState); },
        [&](Group& group) { WriteGroupNative(group, out, resetState); },
        [&](Document& document) { WriteDocumentNative(document, out, resetState); });
}

} // namespace velmar
