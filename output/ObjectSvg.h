// The SVG elements of an object, written by its kind.
#pragma once

#include "core/Matrix.h"
#include "core/String.h"

namespace velmar {

class GraphicObject;
class Group;
class PathObject;
class TextObject;

// Appends the SVG elements of object through m at the indent level; layers and groups become
// nested g elements. Objects of no exported kind append nothing.
void WriteSvg(GraphicObject& object, String& out, Matrix m, int indent);
void WritePathSvg(PathObject& path, String& out, Matrix m, int indent);
void WriteTextSvg(TextObject& text, String& out, Matrix m, int indent);
void WriteGroupSvg(Group& group, String& out, Matrix m, int indent);

} // namespace velmar
