// Groups, layers and the document in the exchange format: marker lines around layers and groups
// on writing; on reading every object goes flat into the receiving container.
#include "exchange/ExchangeReader.h"
#include "exchange/ExchangeText.h"
#include "exchange/ExchangeWriter.h"
#include "model/Group.h"

namespace velmar {

void Group::WriteExchange(String& out, Matrix m) {
    for (GraphicObject* child : Children()) {
        switch (child->GetKind()) {
        case KindLayer:
            out.Append("% Layer");
            EndExchangeLine(out);
            child->WriteExchange(out, m);
            break;
        case KindGroup:
            out.Append("% Group");
            EndExchangeLine(out);
            child->WriteExchange(out, m);
            out.Append("% GroupEnd");
            EndExchangeLine(out);
            break;
        default:
            child->WriteExchange(out, m);
            break;
        }
    }
}

void Group::ReadExchange(const String& text, Matrix m) {
    ExchangeCursor cursor(text.View());
    ReadExchangeObjects(*this, cursor, m);
}

} // namespace velmar
