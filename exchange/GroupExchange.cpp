// Groups, layers and the document in the exchange format: marker lines around layers and groups.
// (On reading every object goes flat into the receiving container.)
#include "exchange/ExchangeText.h"
#include "exchange/ExchangeWriter.h"
#include "model/Group.h"
#include "model/Layer.h"
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

void ExchangeWriter::WriteGroup(Group& group, String& out, Matrix m) {
    auto leaf = [&](GraphicObject& object) { Write(object, out, m); };
    for (GraphicObject* child : group.Children()) {
        Visit(
            *child, [&](PathObject& path) { leaf(path); }, [&](TextObject& text) { leaf(text); },
            [&](Hotspot& hotspot) { leaf(hotspot); }, [&](Document& document) { leaf(document); },
            [&](Layer& layer) {
                out.Append("% Layer");
                EndExchangeLine(out);
                Write(layer, out, m);
            },
            [&](Group& inner) {
                out.Append("% Group");
                EndExchangeLine(out);
                Write(inner, out, m);
                out.Append("% GroupEnd");
                EndExchangeLine(out);
            });
    }
}

} // namespace velmar
