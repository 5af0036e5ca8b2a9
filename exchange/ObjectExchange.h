// The exchange-format lines of an object, written and read by its kind.
#pragma once

#include "core/Matrix.h"
#include "core/String.h"

namespace velmar {

class GraphicObject;
class Group;
class Hotspot;
class PathObject;
class TextObject;

// Appends the exchange text of object through m; containers write their children with their
// marker lines. Objects of no written kind append nothing.
void WriteExchange(GraphicObject& object, String& out, Matrix m);
void WritePathExchange(PathObject& path, String& out, Matrix m);
void WriteTextExchange(TextObject& text, String& out, Matrix m);
void WriteHotspotExchange(Hotspot& hotspot, String& out, Matrix m);
void WriteGroupExchange(Group& group, String& out, Matrix m);
// Takes exchange text into object: a path or text its line, a hotspot its lines, a container
// every object of the text.
void ReadExchange(GraphicObject& object, const String& line, Matrix m);
void ReadPathExchange(PathObject& path, const String& line, Matrix m);
void ReadTextExchange(TextObject& text, const String& line, Matrix m);
void ReadHotspotExchange(Hotspot& hotspot, const String& text, Matrix m);
void ReadGroupExchange(Group& group, const String& text, Matrix m);

} // namespace velmar
