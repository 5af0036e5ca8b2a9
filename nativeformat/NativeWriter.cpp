// Native records dispatched on the kind of the object.
#include "nativeformat/NativeWriter.h"

#include "model/Document.h"
#include "model/Hotspot.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

// Hands an object to the member for its kind, so the records of nested objects can share one
// string and one attribute state.
void NativeWriter::Write(GraphicObject& object) {
    Visit(
        object, [&](PathObject& path) { WritePath(path); }, [&](TextObject& text) { WriteText(text); },
        [&](Hotspot& hotspot) { WriteHotspot(hotspot); }, [&](Group& group) { WriteGroup(group); },
        [&](Document& document) { WriteDocument(document); });
}

// The writer lives for this call only, so attribute lines written by an earlier call are written
// again.
void WriteNative(GraphicObject& object, String& out) {
    NativeWriter(out).Write(object);
}

} // namespace velmar
