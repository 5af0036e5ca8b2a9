// Groups, layers and the document in the exchange format: marker lines around layers and groups
// on writing; on reading every object goes flat into the receiving container.
#include "exchange/ExchangeReader.h"
#include "exchange/ExchangeText.h"
#include "exchange/ExchangeWriter.h"
#include "exchange/ObjectExchange.h"
#include "model/Group.h"
#include "model/Layer.h"
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

void WriteGroupExchange(Group& group, String& out, Matrix m) {
    auto leaf = [&](GraphicObject& object) { WriteExchange(object, out, m); };
    for (GraphicObject* child : group.Children()) {
        Visit(
            *child, [&](PathObject& path) { leaf(path); }, [&](TextObject& text) { leaf(text); },
            [&](Hotspot& hotspot) { leaf(hotspot); }, [&](Document& document) { leaf(document); },
            [&](Layer& layer) {
                out.Append("% Layer");
                EndExchangeLine(out);
                WriteExchange(layer, out, m);
            },
            [&](Group& inner) {
                out.Append("% Group");
                EndExchangeLine(out);
                WriteExchange(inner, out, m);
                out.Append("% GroupEnd");
                EndExchangeLine(out);
            });
    }
}

void ReadGroupExchange(Group& group, const String& text, Matrix m) {
    ExchangeCursor cursor(text.View());
    ReadExchangeObjects(group, cursor, m);
}

} // namespace velmar
