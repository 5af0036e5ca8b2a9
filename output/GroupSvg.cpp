// WriteSvg of groups, layers and the document: layers and groups become nested g elements.
#include "model/Group.h"
#include "model/Layer.h"
#include "model/Visit.h"
#include "output/ObjectSvg.h"
#include "output/SvgExport.h"
#include "output/SvgFormat.h"
#include "text/TextObject.h"

#include <charconv>

namespace velmar {

namespace {

void AppendOpeningTag(String& out, bool layer, const String& label, int level) {
    char number[16];
    const auto end = std::to_chars(number, number + sizeof number, ++TheSvgExportState().nextId, 16).ptr;
    AppendSvgIndent(out, level);
    out.Append("<g id=\"");
    out.Append(layer ? "Layer" : "Group");
    out.Append("_");
    out.Append(number, static_cast<u32>(end - number));
    out.Append("\"");
    // Layers are marked the way drawing programs read them, so they and their names come back.
    if (layer)
        out.Append(" inkscape:groupmode=\"layer\"");
    if (layer && !label.IsEmpty()) {
        out.Append(" inkscape:label=\"");
        AppendSvgEscaped(out, label.View(), true);
        out.Append("\"");
    }
    out.Append(">\r\n");
}

} // namespace

void WriteGroupSvg(Group& group, String& out, Matrix m, int indent) {
    auto leaf = [&](GraphicObject& object) { WriteSvg(object, out, m, indent); };
    auto nested = [&](Group& inner, bool layer) {
        AppendOpeningTag(out, layer, layer ? inner.GetName() : String(), indent);
        WriteSvg(inner, out, m, indent + 1);
        AppendSvgIndent(out, indent);
        out.Append("</g>\r\n");
    };
    for (GraphicObject* child : group.Children()) {
        Visit(
            *child, [&](PathObject& path) { leaf(path); }, [&](TextObject& text) { leaf(text); },
            [&](Hotspot& hotspot) { leaf(hotspot); }, [&](Document& document) { leaf(document); },
            [&](Layer& layer) { nested(layer, true); }, [&](Group& inner) { nested(inner, false); });
    }
}

} // namespace velmar
