// WriteSvg of groups, layers and the document: layers and groups become nested g elements.
#include "model/Group.h"
#include "model/Layer.h"
#include "model/Visit.h"
#include "output/SvgFormat.h"
#include "output/SvgWriter.h"
#include "text/TextObject.h"

#include <charconv>

namespace velmar {

void SvgWriter::AppendOpeningTag(const char* prefix, int level) {
    char number[16];
    const auto end = std::to_chars(number, number + sizeof number, ++nextId_, 16).ptr;
    AppendSvgIndent(out_, level);
    out_.Append("<g id=\"");
    out_.Append(prefix);
    out_.Append("_");
    out_.Append(number, static_cast<u32>(end - number));
    out_.Append("\">\r\n");
}

void SvgWriter::WriteGroup(Group& group, Matrix m, int indent) {
    auto leaf = [&](GraphicObject& object) { Write(object, m, indent); };
    auto nested = [&](Group& inner, const char* prefix) {
        AppendOpeningTag(prefix, indent);
        Write(inner, m, indent + 1);
        AppendSvgIndent(out_, indent);
        out_.Append("</g>\r\n");
    };
    for (GraphicObject* child : group.Children()) {
        Visit(
            *child, [&](PathObject& path) { leaf(path); }, [&](TextObject& text) { leaf(text); },
            [&](Hotspot& hotspot) { leaf(hotspot); }, [&](Document& document) { leaf(document); },
            [&](Layer& layer) { nested(layer, "Layer"); }, [&](Group& inner) { nested(inner, "Group"); });
    }
}

} // namespace velmar
