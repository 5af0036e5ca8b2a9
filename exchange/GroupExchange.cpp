// Groups, layers and the document in the exchange format: marker lines around layers and groups
// on writing; on reading every object goes flat into the receiving container.
#include "exchange/ExchangeReader.h"
#include "exchange/ExchangeText.h"
#include "exchange/ExchangeWriter.h"
#include "exchange/ObjectExchange.h"
#include "model/Group.h"

namespace velmar {

void WriteGroupExchange(Group& group, String& out, Matrix m) {
    for (GraphicObject* child : group.Children()) {
        switch (child->GetKind()) {
        case KindLayer:
            out.Append("% Layer");
            EndExchangeLine(out);
            WriteExchange(*child, out, m);
            break;
        case KindGroup:
            out.Append("% Group");
            EndExchangeLine(out);
            WriteExchange(*child, out, m);
            out.Append("% GroupEnd");
            EndExchangeLine(out);
            break;
        default:
            WriteExchange(*child, out, m);
            break;
        }
    }
}

void ReadGroupExchange(Group& group, const String& text, Matrix m) {
    ExchangeCursor cursor(text.View());
    ReadExchangeObjects(group, cursor, m);
}

} // namespace velmar
