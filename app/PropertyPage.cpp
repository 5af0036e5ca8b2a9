// What the pages of the properties panel share: number texts and running a command.
#include "app/PropertyPages.h"

#include "app/View.h"
#include "model/Document.h"
#include "properties/PropertyCommands.h"

#include <algorithm>

namespace velmar {

String WithDecimalComma(const char* text) {
    String out(text);
    out.ReplaceChar('.', ',');
    return out;
}

std::string WithDecimalPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

void PropertyPage::Execute(const char* command, bool recurse) {
    ExecPropertyCommand(document_, command, recurse, nullptr);
    InvalidateCanvas(true);
}

GraphicObject* PropertyPage::FirstSelected() const {
    return document_.Selection.Count() > 0 ? document_.Selection[0] : nullptr;
}

} // namespace velmar
