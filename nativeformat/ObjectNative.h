// The native-format record of an object, written by its kind.
#pragma once

#include "core/String.h"

namespace velmar {

class GraphicObject;
class Document;
class Group;
class Hotspot;
class PathObject;
class TextObject;

// Appends the native text of object; resetState starts from the writer's reset style state (the
// document always does). Objects of no written kind append nothing.
void WriteNative(GraphicObject& object, String& out, bool resetState);
void WritePathNative(PathObject& path, String& out, bool resetState);
void WriteTextNative(TextObject& object, String& out, bool resetState);
void WriteHotspotNative(Hotspot& hotspot, String& out, bool resetState);
// The contents of a group or layer.
void WriteGroupNative(Group& group, String& out, bool resetState);
// The whole file text with its frame.
void WriteDocumentNative(Document& doc, String& out, bool resetState);

} // namespace velmar
