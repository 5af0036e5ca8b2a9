// SvgWriter: the SVG text of a drawing, appended to one string. It numbers the layer and group
// elements of its own text, so writers of other texts never meet.
#pragma once

#include "core/Matrix.h"
#include "core/String.h"
#include "core/Types.h"

namespace velmar {

class Document;
class GraphicObject;
class Group;
class PathObject;
class TextObject;

class SvgWriter {
public:
    explicit SvgWriter(String& out) : out_(out) {}
    SvgWriter(const SvgWriter&) = delete;
    SvgWriter& operator=(const SvgWriter&) = delete;

    // The complete file: frame, size from the bounds with pen widths, every layer.
    void WriteDocument(Document& document);
    // The elements of object through m at the indent level; layers and groups become nested g
    // elements. Objects of no exported kind append nothing.
    void Write(GraphicObject& object, Matrix m, int indent);
    void WritePath(PathObject& path, Matrix m, int indent);
    void WriteText(TextObject& text, Matrix m, int indent);
    void WriteGroup(Group& group, Matrix m, int indent);

private:
    // The g element of a layer (marked as one, with its name as the label) or of a group.
    void AppendOpeningTag(bool layer, const String& label, int level);

    String& out_;
    u32 nextId_ = 0; // of the layer and group ids
};

} // namespace velmar
