// WriteSvg of groups, layers and the document: layers and groups become nested g elements.
#include "model/Group.h"
#include "model/Layer.h"
#include "model/Visit.h"
#include "output/SvgFormat.h"
#include "output/SvgWriter.h"
#include "text/TextObject.h"

#include <charconv>

namespace velmar {

void SvgWriter::AppendOpeningTag(bool layer, const String& label, int level) {
    char number[16];
    // Layers and groups draw on one counter, written in hexadecimal, so a layer numbered 26 gets
    // the id "Layer_1a". to_chars adds no terminating zero, hence the explicit length in the
    // Append below.
    const auto end = std::to_chars(number, number + sizeof number, ++nextId_, 16).ptr;
    AppendSvgIndent(out_, level);
    out_.Append("<g id=\"");
    out_.Append(layer ? "Layer" : "Group");
    out_.Append("_");
    out_.Append(number, static_cast<u32>(end - number));
    out_.Append("\"");
    // Layers are marked the way drawing programs read them, so they and their names come back.
    if (layer)
        out_.Append(" inkscape:groupmode=\"layer\"");
    if (layer && !label.IsEmpty()) {
        out_.Append(" inkscape:label=\"");
        AppendSvgEscaped(out_, label.View(), true);
        out_.Append("\"");
    }
    out_.Append(">\r\n");
}

// Writes no element for the group it is given, only for its children; the g around a nested
// container comes from the caller's side of the recursion. The matrix is passed down unchanged,
// since the g elements carry no transform.
void SvgWriter::WriteGroup(Group& group, Matrix m, int indent) {
    auto leaf = [&](GraphicObject& object) { Write(object, m, indent); };
    auto nested = [&](Group& inner, bool layer) {
        // The closing tag below must use the same indent as this one, with the contents one level
        // deeper. A plain group passes an empty label, so its name is not written.
        AppendOpeningTag(layer, layer ? inner.GetName() : String(), indent);
        Write(inner, m, indent + 1);
        AppendSvgIndent(out_, indent);
        out_.Append("</g>\r\n");
    };
    for (GraphicObject* child : group.Children()) {
        Visit(
            *child, [&](PathObject& path) { leaf(path); }, [&](TextObject& text) { leaf(text); },
            [&](Hotspot& hotspot) { leaf(hotspot); }, [&](Document& document) { leaf(document); },
            [&](Layer& layer) { nested(layer, true); }, [&](Group& inner) { nested(inner, false); });
    }
}

} // namespace velmar
